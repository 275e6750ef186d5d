#pragma once
// The natives table: every method the host calls into the library, by host
// class and method name, each reaching one manager operation. Strings and
// string arrays the host leaves absent arrive absent (Null): most read as
// empty, handleRelateResult tells an absent name from an empty one. The
// billing activity's natives reach the Google Play manager only; with the
// publisher-platform manager they leave the store as it is (logged), but the
// product id list is answered either way.
//
// Main thread (the host delivers natives there).

#include <vector>

#include "host/NativeRegistry.h"

class PlatformNatives {
public:
    struct Entry {
        const char* classPath;
        const char* method;
        host::NativeFunction function;
    };

    static const std::vector<Entry>& table();
    // Registers every entry with host::NativeRegistry; safe to call again.
    static void registerAll();
};
