#pragma once
// A keyboard listener: key pressed and key released with the key code
// (KeyCode::KEY_BACK is 6).

#include <functional>

#include "engine/scene/Event.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/KeyCode.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    using KeyCallback = std::function<void(KeyCode, Event*)>;

    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
    bool init() { return true; }

    KeyCallback onKeyPressed;
    KeyCallback onKeyReleased;

    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }
};

}  // namespace engine
