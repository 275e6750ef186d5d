#pragma once
// Builds every battle object whose class a data table names: the name is
// compared whole and byte for byte with the compiled table of class names,
// and the class of that very name makes the object through its create().
//
// An unknown name, or a name whose class is not part of the build yet, gives
// null and a log line naming it; callers skip the object.
//
// Ownership: the new object is in the release pool; the caller retains it or
// adds it to a node. Main thread only.

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class GameFactory {
public:
    static engine::Ref* CreateClass(const std::string& className);

    // Every name of the table, in table order.
    static std::vector<std::string> classNames();
    // Whether the name is in the table and its class makes objects.
    static bool canCreate(const std::string& className);
};
