// The hub's per-frame cost with its top bar and the home page (their frame
// updates only: energy countdown, event badges, tab states, home badges),
// and one full redraw of the top bar.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Network/zq_sockets.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Economy/EconomyLoaders.h"
#include "UIScene/Economy/HomeLayer.h"
#include "UIScene/Economy/NavigatorLayer.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

namespace {

// The members are initialised before the constructor body runs, so the log capture and the
// director are ready when the scene is built. They are destroyed in reverse order, which leaves
// the log captured until the director is gone.
struct Hub {
    Hub() {
        TransportSettings settings;
        settings.start_threads = false;
        // Installed before any screen is created, so that code asking for the singleton gets this
        // one, with its threads switched off.
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        engine::FileUtils::getInstance().setSearchPaths(
            {std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/", std::string(GAME_BINARY_DIR) + "/data/"});
        // A fixed size keeps the layout independent of the machine's display.
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });
        engine::SpriteFrameCache::getInstance()->setSheetLoader(
            [](const std::string& path) { return engine::PlistReader::readMapFromFile(path); });
        registerEconomyLoaders(LayoutManager::getInstance()->getNodeLoaderLibrary());
        engine::VariantMap status;
        status["nickname"] = "Mira";
        status["exp"] = 22420;
        status["energy"] = 20;
        status["energytime"] = 125;
        status["gold"] = 1234567;
        status["jewel"] = 56;
        status["feat"] = 78;
        status["vipexp"] = 150;
        status["cdlist"] = engine::VariantList{100, 100};
        status["eventtime"] = engine::VariantList{10, 10, 10, 10};
        // The status is loaded before the scene is created, so the top bar and home page are built
        // with these fixed values in place.
        PlayerManager::getInstance()->loadPlayerStatus(status);
        scene = app.runScene(UIScene::create());
        scene->showHomeLayer();
        // Either cast gives null if the node is missing or of another type; the benchmarks check
        // for that before their loops.
        nav = dynamic_cast<NavigatorLayer*>(scene->getNavLayer());
        home = dynamic_cast<HomeLayer*>(scene->getChildByTag(UI_TAG_BASE_LAYER));
    }

    engine::LogCapture quiet;
    engine::HeadlessDirector app;
    UIScene* scene = nullptr;
    NavigatorLayer* nav = nullptr;
    HomeLayer* home = nullptr;
};

// Built on the first call and then shared, so later calls cost next to nothing and both benchmarks
// work on the same scene.
Hub& hub() {
    static Hub made;
    return made;
}

void BM_HubFrameWithTopBarAndHome(benchmark::State& state) {
    Hub& h = hub();
    if (!h.nav || !h.home) {
        state.SkipWithError("the hub has no top bar or home page");
        return;
    }
    for (auto _ : state) {
        // Game time moves by a fixed sixtieth of a second per iteration, however fast the loop
        // runs: 60,000 iterations are 1,000 seconds of play.
        h.nav->update(1.0f / 60);
        h.home->update(1.0f / 60);
    }
}
BENCHMARK(BM_HubFrameWithTopBarAndHome);

void BM_TopBarUpdateAllState(benchmark::State& state) {
    Hub& h = hub();
    // Only the top bar is needed here, so a missing home page does not stop this benchmark.
    if (!h.nav) {
        state.SkipWithError("the hub has no top bar");
        return;
    }
    for (auto _ : state) h.nav->updateAllState();
}
BENCHMARK(BM_TopBarUpdateAllState);

}  // namespace

BENCHMARK_MAIN();
