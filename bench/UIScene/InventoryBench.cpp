// The inventory page's list builds: the animal list at the box limit built
// and sorted in every sort order, and a material list of 999 stacks.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Network/zq_sockets.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Collection/WareHouseLayerGeneral.h"
#include "UIScene/Economy/EconomyLoaders.h"
#include "UIScene/UIScene.h"
#include "UIScene/UISceneModule.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

namespace {

constexpr int kBoxLimit = 300;
constexpr int kMaterialStacks = 999;

struct Inventory {
    Inventory() {
        TransportSettings settings;
        settings.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        engine::FileUtils::getInstance().setSearchPaths(
            {std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/", std::string(GAME_BINARY_DIR) + "/data/"});
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });
        engine::SpriteFrameCache::getInstance()->setSheetLoader(
            [](const std::string& path) { return engine::PlistReader::readMapFromFile(path); });
        LayoutManager::getInstance()->registerNodeLoader();
        UISceneModule::registerLoaders();
        registerEconomyLoaders(LayoutManager::getInstance()->getNodeLoaderLibrary());
        scene = app.runScene(UIScene::create());
    }

    // A full box of animals of the sample kinds, ranks and stars.
    void fillAnimals() {
        engine::VariantList pets;
        for (int i = 0; i < kBoxLimit; ++i) {
            engine::VariantList desc(17, engine::Variant(0));
            desc[0] = i % 3;
            desc[1] = (i * 37) % 5000;
            desc[2] = i % 4;
            desc[3] = i % 5;
            for (int slot = 4; slot <= 6; ++slot) desc[static_cast<std::size_t>(slot)] = -1;
            desc[16] = 1000 + i;
            pets.push_back(desc);
        }
        engine::VariantMap status{{"petlist", pets}, {"petmax", kBoxLimit}, {"exp", 2000}};
        PlayerManager::getInstance()->loadPlayerStatus(status);
    }

    // 999 stacks: every non-heart sample material split into stacks of its size.
    void fillMaterials() {
        PlayerManager* player = PlayerManager::getInstance();
        const engine::VariantList& table = DataManager::getInstance()->getArrayByFileName("MaterialList.plist");
        engine::VariantList owned;
        int stacks = 0;
        std::vector<int> kinds;
        for (std::size_t id = 0; id < table.size(); ++id)
            if (!player->isMaterialHeartByMaterialID(static_cast<int>(id))) kinds.push_back(static_cast<int>(id));
        std::vector<int> counts(kinds.size(), 0);
        for (std::size_t k = 0; stacks < kMaterialStacks; k = (k + 1) % kinds.size(), ++stacks)
            counts[k] += std::max(1, player->getMaterialMaxStackNumByMaterialID(kinds[k]));
        for (std::size_t k = 0; k < kinds.size(); ++k)
            if (counts[k] > 0) owned.push_back(engine::VariantList{kinds[k], counts[k]});
        engine::VariantMap status{{"materiallist", owned}, {"exp", 2000}};
        player->loadPlayerStatus(status);
    }

    WareHouseLayerGeneral* open(int mode) {
        if (mode == 0)
            scene->showWareHouseAnimalLayer();
        else
            scene->showWareHouseMaterialLayer(false);
        return dynamic_cast<WareHouseLayerGeneral*>(scene->getChildByTag(UI_TAG_LAYER));
    }

    engine::LogCapture quiet;
    engine::HeadlessDirector app;
    UIScene* scene = nullptr;
};

Inventory& inventory() {
    static Inventory made;
    return made;
}

void BM_AnimalListAtTheBoxLimitBuiltAndSorted(benchmark::State& state) {
    Inventory& inv = inventory();
    inv.fillAnimals();
    AccountManager::sharedAccountManager()->setAnimalSort(static_cast<int>(state.range(0)));
    WareHouseLayerGeneral* page = inv.open(0);
    if (!page || page->getSortArray().size() != static_cast<std::size_t>(kBoxLimit)) {
        state.SkipWithError("the animal inventory did not build");
        return;
    }
    for (auto _ : state) {
        page->setupCurrentMode(0);
        benchmark::DoNotOptimize(page->getSortArray().data());
    }
}
BENCHMARK(BM_AnimalListAtTheBoxLimitBuiltAndSorted)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_MaterialListOf999StacksBuilt(benchmark::State& state) {
    Inventory& inv = inventory();
    inv.fillMaterials();
    AccountManager::sharedAccountManager()->setMaterialSort(6);
    WareHouseLayerGeneral* page = inv.open(2);
    if (!page || page->getStackList().size() != static_cast<std::size_t>(kMaterialStacks)) {
        state.SkipWithError("the material inventory did not build");
        return;
    }
    for (auto _ : state) {
        page->setupCurrentMode(2);
        benchmark::DoNotOptimize(page->getSortArray().data());
    }
}
BENCHMARK(BM_MaterialListOf999StacksBuilt)->Unit(benchmark::kMillisecond);

}  // namespace
