#pragma once
// A menu item's handler; the sender is the item that fired.

#include <functional>

namespace engine {

class Ref;
using MenuHandler = std::function<void(Ref* sender)>;

}  // namespace engine
