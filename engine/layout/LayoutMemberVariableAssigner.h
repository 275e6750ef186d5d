#pragma once
// What a class implements to take nodes named in a layout file (member
// variables, asked on the target the file names) and the custom properties
// of a node (asked on the node itself as target). Answer true when the name
// was taken; false lets the reader try its own assigner and then log.

#include <string>

#include "engine/base/Variant.h"

namespace engine {

class Ref;
class Node;

class LayoutMemberVariableAssigner {
public:
    virtual ~LayoutMemberVariableAssigner() = default;

    // The node is alive for as long as the tree holds it; retain to keep it longer.
    virtual bool onAssignMemberVariable(Ref* target, const std::string& memberName, Node* node);
    // The value is an int, float, bool or string Variant, as typed in the file.
    virtual bool onAssignCustomProperty(Ref* target, const std::string& propertyName, const Variant& value);
};

}  // namespace engine
