// Plugs the whole game, start-up included, into the host's application
// factory. Linked whole into the runner so that this registration runs
// before main.

#include <memory>

#include "Core/Frame/GameApplication.h"
#include "Startup/StartupModule.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "host/ApplicationFactory.h"

namespace {

std::unique_ptr<engine::Application> makeGameApplication() {
    engine::logPrint(engine::LogPriority::Debug, "main", "creating the game application");
#ifdef GAME_RESOURCES_DIR
    // The headless build's package assets are the repository's Resources.
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (files.getDefaultResourceRootPath().empty()) files.setDefaultResourceRootPath(GAME_RESOURCES_DIR);
#endif
    StartupModule::install();
    return std::make_unique<GameApplication>();
}

const host::ApplicationRegistration registration(makeGameApplication);

}  // namespace
