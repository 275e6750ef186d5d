#pragma once
// What an owner or a document root implements so that a layout file can bind
// its buttons, timeline callbacks and controls to it by name. Every method is
// asked with the target the file names for the selector (the owner or the
// document root); a class answers only for itself as target and only for the
// names it knows. An empty handler means "not mine".

#include <functional>
#include <string>

#include "engine/ui/MenuHandler.h"

namespace engine {

class Ref;
class Node;

// A timeline callback; the node is the root of the document whose timeline fired.
using CallFuncHandler = std::function<void(Node* node)>;
// A control's handler with the control event that fired.
using ControlHandler = std::function<void(Ref* sender, int controlEvent)>;

class LayoutSelectorResolver {
public:
    virtual ~LayoutSelectorResolver() = default;

    // Names keep their colon, as written in the file ("switchServerType:").
    virtual MenuHandler onResolveMenuItemSelector(Ref* target, const std::string& selectorName);
    virtual CallFuncHandler onResolveCallFuncSelector(Ref* target, const std::string& selectorName);
    virtual ControlHandler onResolveControlSelector(Ref* target, const std::string& selectorName);
};

}  // namespace engine
