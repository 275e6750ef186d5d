#pragma once
// Where the runner gets its application from. The game's library registers
// its own factory (before main runs, or from a hook the runner calls); until
// then the runner makes an application that shows an empty scene.

#include <functional>
#include <memory>

#include "engine/app/Application.h"

namespace host {

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;

// Replaces the factory; an empty one restores the default.
void setApplicationFactory(ApplicationFactory factory);
// Makes an application through the registered factory, or the default one.
std::unique_ptr<engine::Application> createApplication();
bool hasApplicationFactory();

// Registers a factory during static initialisation:
//   static host::ApplicationRegistration registration([] { return std::make_unique<GameApplication>(); });
struct ApplicationRegistration {
    explicit ApplicationRegistration(ApplicationFactory factory) { setApplicationFactory(std::move(factory)); }
};

}  // namespace host
