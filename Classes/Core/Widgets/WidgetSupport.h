#pragma once
// Small helpers shared by the widgets: the get/set pairs of layout-driven
// fields, sprite frames that keep
// the current image when a name is missing, and named timelines of a node's
// own layout.

#include <string>

namespace engine {
class Node;
}

// A protected field with a public virtual getter and setter.
#define WIDGET_PROPERTY(type, member, Name)           \
protected:                                            \
    type member{};                                    \
                                                      \
public:                                               \
    virtual type get##Name() const { return member; } \
    virtual void set##Name(type value) { member = value; }

namespace widgets {

// Shows the cached frame of that name on a sprite. A missing frame, a null
// node or a node that is not a sprite keeps its current image (false).
bool showFrame(engine::Node* sprite, const std::string& frameName);

// Runs a timeline of the layout whose root is the node (its timeline manager
// is the node's user object); false when it has none or no such timeline.
bool runTimeline(engine::Node* root, const std::string& name);

}  // namespace widgets
