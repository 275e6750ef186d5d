#include "host/ApplicationFactory.h"

#include "host/EmptyApplication.h"

namespace host {

namespace {

ApplicationFactory& factorySlot() {
    static ApplicationFactory factory;
    return factory;
}

}  // namespace

void setApplicationFactory(ApplicationFactory factory) { factorySlot() = std::move(factory); }

bool hasApplicationFactory() { return static_cast<bool>(factorySlot()); }

std::unique_ptr<engine::Application> createApplication() {
    if (factorySlot()) return factorySlot()();
    return std::make_unique<EmptyApplication>();
}

}  // namespace host
