#include "engine/app/Application.h"

namespace engine {

namespace {
Application* current = nullptr;
}

Application::Application() : _previous(current) { current = this; }

Application::~Application() {
    if (current == this) {
        current = _previous;
        return;
    }
    // Not the newest: unlink from the chain so no one returns to us.
    for (Application* app = current; app; app = app->_previous) {
        if (app->_previous == this) {
            app->_previous = _previous;
            break;
        }
    }
}

Application* Application::getInstance() { return current; }

}  // namespace engine
