// The inventory page's list builds: the animal list at the box limit built
// and sorted in every sort order, and a material list of 999 stacks. Each
// figure has its floor beside it in the same run: as many cells of the same
// nodes built by code (no layout reader) and set up the same way, and the
// ratio of the two ("ratio" = page build time / floor time).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/WareHouseItemAnimal.h"
#include "Core/Widgets/WareHouseItemMaterial.h"
#include "Network/zq_sockets.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Collection/WareHouseLayerGeneral.h"
#include "UIScene/Economy/EconomyLoaders.h"
#include "UIScene/UIScene.h"
#include "UIScene/UISceneModule.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"
#include "engine/ui/SystemFontLabel.h"

namespace {

// Used for the animals loaded, the list size the benchmark expects and the cells the floor builds;
// the three have to agree for the ratio to mean anything.
constexpr int kBoxLimit = 300;
constexpr int kMaterialStacks = 999;

// One running scene for both benchmarks. The constructor only prepares the engine and the scene; a
// benchmark then calls a fill method and after it open(), so that the page is built from the
// filled data.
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
        // All three sets of loaders are registered before the scene is created and before any page
        // is opened from a layout.
        LayoutManager::getInstance()->registerNodeLoader();
        UISceneModule::registerLoaders();
        registerEconomyLoaders(LayoutManager::getInstance()->getNodeLoaderLibrary());
        scene = app.runScene(UIScene::create());
    }

    // A full box of animals of the sample kinds, ranks and stars.
    void fillAnimals() {
        engine::VariantList pets;
        for (int i = 0; i < kBoxLimit; ++i) {
            // A record has 17 slots, 0 to 16, and those not set below stay 0. Slots 0, 2 and 3
            // cycle through 3, 4 and 5 values, which share no factor, so 60 combinations come up
            // before one repeats, and each appears five times among the 300 animals.
            engine::VariantList desc(17, engine::Variant(0));
            desc[0] = i % 3;
            // The values climb by 37 and wrap at 5000: animal 135 gets 4995 and animal 136 gets
            // 32. All 300 differ, but they are not in rising order, which leaves a sort something
            // to do.
            desc[1] = (i * 37) % 5000;
            desc[2] = i % 4;
            desc[3] = i % 5;
            for (int slot = 4; slot <= 6; ++slot) desc[static_cast<std::size_t>(slot)] = -1;
            // A different number for each animal, from 1000 to 1299.
            desc[16] = 1000 + i;
            pets.push_back(desc);
        }
        // The maximum equals the number of animals, so the box is exactly full.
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
        // A material's id is its index in the table, so `kinds` holds the indices that remain once
        // the hearts are left out.
        for (std::size_t id = 0; id < table.size(); ++id)
            if (!player->isMaterialHeartByMaterialID(static_cast<int>(id))) kinds.push_back(static_cast<int>(id));
        std::vector<int> counts(kinds.size(), 0);
        // Deals out one full stack per step, going round the kinds until 999 are given. With 10
        // kinds, the first nine get 100 stacks each and the last gets 99. A stack size below 1
        // counts as 1, so that each step adds something. The table must hold at least one
        // non-heart material.
        for (std::size_t k = 0; stacks < kMaterialStacks; k = (k + 1) % kinds.size(), ++stacks)
            counts[k] += std::max(1, player->getMaterialMaxStackNumByMaterialID(kinds[k]));
        // With more than 999 kinds the later ones receive nothing, and they are left out of the
        // list.
        for (std::size_t k = 0; k < kinds.size(); ++k)
            if (counts[k] > 0) owned.push_back(engine::VariantList{kinds[k], counts[k]});
        engine::VariantMap status{{"materiallist", owned}, {"exp", 2000}};
        player->loadPlayerStatus(status);
    }

    // Mode 0 opens the animal page and any other number the material page. The result is null if
    // the node under the layer tag is missing or not an inventory page.
    WareHouseLayerGeneral* open(int mode) {
        if (mode == 0)
            scene->showWareHouseAnimalLayer();
        else
            scene->showWareHouseMaterialLayer(false);
        return dynamic_cast<WareHouseLayerGeneral*>(scene->getChildByTag(UI_TAG_LAYER));
    }

    // The order matters: the capture comes first, so it is in place before the director starts and
    // outlives it.
    engine::LogCapture quiet;
    engine::HeadlessDirector app;
    UIScene* scene = nullptr;
};

// Made on first use and kept. floorSeconds() calls it as well, so the floor's cells go into the
// same scene as the page.
Inventory& inventory() {
    static Inventory made;
    return made;
}

// --- the floor: the cells' node trees built by code, as their layouts say

engine::Sprite* sprite(int tag, float x, float y, const char* frame, bool visible = true) {
    engine::Sprite* node = engine::Sprite::create();
    // A frame that is not in the cache leaves the sprite without a picture instead of failing, so
    // the node count stays the same either way.
    if (engine::SpriteFrame* found = engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(frame))
        node->setSpriteFrame(found);
    node->setTag(tag);
    node->setPosition(x, y);
    node->setVisible(visible);
    return node;
}

// Sets the same few properties for every label. An empty text still makes a full node, which keeps
// the number of nodes equal to the layout's.
engine::SystemFontLabel* label(int tag, float x, float y, const char* text, float size, bool visible = true) {
    engine::SystemFontLabel* node = engine::SystemFontLabel::create();
    node->setFontName("Arial");
    node->setFontSize(size);
    node->setString(text);
    node->setTag(tag);
    node->setPosition(x, y);
    node->setVisible(visible);
    return node;
}

// The outer node of either kind of cell. It is 80 by 80, so the children placed at (40, 40) sit in
// its middle.
template <typename Cell>
Cell* cellRoot() {
    Cell* cell = Cell::create();
    cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    cell->setContentSize(engine::Size(80, 80));
    return cell;
}

// The icon inside a cell has the cell's size and starts at its origin, so positions inside the
// icon and inside the cell match. Its tag is 0.
template <typename Icon>
Icon* iconRoot() {
    Icon* icon = Icon::create();
    icon->setAnchorPoint(engine::Vec2(0, 0));
    icon->setContentSize(engine::Size(80, 80));
    icon->setTag(0);
    icon->setPosition(0, 0);
    return icon;
}

WareHouseItemAnimal* animalCellByCode() {
    AnimalIconItem* icon = iconRoot<AnimalIconItem>();
    // Five colours of three numbers each, in the order level, attack, defend, HP, recover. The
    // attack colour, for example, is entries 3 to 5: 255, 96, 64.
    const int colours[15] = {255, 255, 255, 255, 96, 64, 96, 160, 255, 96, 255, 96, 255, 224, 64};
    icon->setLevelR(colours[0]), icon->setLevelG(colours[1]), icon->setLevelB(colours[2]);
    icon->setAttackR(colours[3]), icon->setAttackG(colours[4]), icon->setAttackB(colours[5]);
    icon->setDefendR(colours[6]), icon->setDefendG(colours[7]), icon->setDefendB(colours[8]);
    icon->setHP_R(colours[9]), icon->setHP_G(colours[10]), icon->setHP_B(colours[11]);
    icon->setRecoverR(colours[12]), icon->setRecoverG(colours[13]), icon->setRecoverB(colours[14]);
    icon->addChild(sprite(9, 40, 40, "Animal_frame_0.png"));
    icon->addChild(sprite(1, 40, 40, "face_Null_en.png"));
    icon->addChild(sprite(10, 40, 40, "Animal_frame_border_0.png"));
    icon->addChild(sprite(3, 40, 10, "Animal_frame_star_0.png"));
    icon->addChild(sprite(2, 12, 68, "Animal_type_melee.png"));
    // Tag 4 is used here and again on a label of the cell. The two do not clash, because they have
    // different parents.
    icon->addChild(label(4, 40, 22, "", 12, false));
    WareHouseItemAnimal* cell = cellRoot<WareHouseItemAnimal>();
    cell->addChild(icon);
    cell->addChild(label(4, 66, 66, "", 14));
    // Hidden nodes are built too: they cost as much to create as visible ones, and leaving them
    // out would make the floor too low.
    cell->addChild(sprite(99, 16, 64, "UI_new_indicator.png", false));
    cell->addChild(sprite(-99, 40, 40, "UI_touch_effect.png", false));
    return cell;
}

// Has fewer nodes than the animal cell, so the floors of the two benchmarks cannot be compared
// with each other.
WareHouseItemMaterial* materialCellByCode() {
    StackMaterialIconItem* icon = iconRoot<StackMaterialIconItem>();
    icon->addChild(sprite(9, 40, 40, "Animal_frame_0.png"));
    icon->addChild(sprite(1, 40, 40, "EquipmentNull.png"));
    icon->addChild(sprite(2, 40, 40, "Animal_frame_border_0.png"));
    icon->addChild(label(0, 70, 10, "0", 12));
    WareHouseItemMaterial* cell = cellRoot<WareHouseItemMaterial>();
    cell->addChild(icon);
    cell->addChild(label(2, 66, 66, "", 14));
    cell->addChild(sprite(-99, 40, 40, "UI_touch_effect.png", false));
    return cell;
}

// What the director does after every frame: without it, the cells of every
// build would wait in the autorelease pool until the program ends, and each
// build would run on fresh pages of a growing heap.
void endOfFrame() { engine::AutoreleasePool::instance().drain(); }

// Seconds per build of the cells by code, each set up as the page sets up
// its cell, into a container on the running scene (so the cells enter and
// leave it as the page's do), emptied before every build.
template <typename Build>
double floorSeconds(Build build) {
    // The reference held here keeps the container alive through the pool drains and after it is
    // taken off the scene, until the function returns.
    engine::RefPtr<engine::Node> container(engine::Node::create());
    inventory().scene->addChild(container.get());
    const auto start = std::chrono::steady_clock::now();
    int rounds = 0;
    // The body runs at least once, so `rounds` is never 0 in the division below. A build of 40 ms
    // runs 8 times: after 7 rounds only 280 ms have passed, and 320 ms over 8 rounds gives back
    // 0.04 s.
    do {
        container->removeAllChildren();
        build(container.get());
        endOfFrame();
        ++rounds;
    } while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
    // Leaves the shared scene as it was, so that the floor's cells do not weigh on later
    // measurements. This last removal is not timed.
    container->removeAllChildren();
    container->removeFromParent();
    return seconds;
}

// Runs the page's build in the benchmark loop, one build a frame, then the
// floor likewise, and puts both figures and their ratio beside the
// benchmark's own.
template <typename Page, typename Floor>
void measureBesideFloor(benchmark::State& state, Page page, Floor floor) {
    // Timed by hand with the floor's clock, so that the two figures can be divided by each other.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        page();
        endOfFrame();
    }
    const double pageSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                               static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    // Runs after the benchmark loop, so it adds nothing to the benchmark's own time. The library
    // may call a benchmark several times to settle the iteration count, and each call spends at
    // least 300 ms here.
    const double floorTime = floorSeconds(floor);
    state.counters["page_ms"] = pageSeconds * 1e3;
    state.counters["floor_ms"] = floorTime * 1e3;
    // A page build of 60 ms over a floor of 40 ms gives 1.5. A floor of 0 gives 0 instead of a
    // division by zero.
    state.counters["ratio"] = floorTime > 0 ? pageSeconds / floorTime : 0;
}

void BM_AnimalListAtTheBoxLimitBuiltAndSorted(benchmark::State& state) {
    Inventory& inv = inventory();
    inv.fillAnimals();
    // Set before the page opens, so that the page finds this sort order from its first build.
    AccountManager::sharedAccountManager()->setAnimalSort(static_cast<int>(state.range(0)));
    WareHouseLayerGeneral* page = inv.open(0);
    // A short list would make the page look faster than it is, so anything but 300 entries ends
    // the run with an error.
    if (!page || page->getSortArray().size() != static_cast<std::size_t>(kBoxLimit)) {
        state.SkipWithError("the animal inventory did not build");
        return;
    }
    const int sortType = static_cast<int>(state.range(0));
    measureBesideFloor(
        state,
        [page] {
            page->setupCurrentMode(0);
            benchmark::DoNotOptimize(page->getSortArray().data());
        },
        [sortType](engine::Node* container) {
            for (int i = 0; i < kBoxLimit; ++i) {
                WareHouseItemAnimal* cell = animalCellByCode();
                // The tag is the one value set here that differs from cell to cell, and it is in
                // place before the argument-less set-up call.
                cell->setTag(i);
                container->addChild(cell);
                cell->setupItemStatus();
                if (AnimalIconItem* icon = cell->getIconItem()) icon->setSortType(sortType);
            }
        });
}
// DenseRange includes both ends, so this makes eight runs, one for each sort order from 0 to 7.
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
    // A copy, so the floor works from a fixed list while the page rebuilds its own. The floor's
    // lambda refers to it, which is sound because measureBesideFloor() has finished with the
    // lambda before this function returns.
    const engine::VariantList stacks = page->getStackList();
    measureBesideFloor(
        state,
        [page] {
            page->setupCurrentMode(2);
            benchmark::DoNotOptimize(page->getSortArray().data());
        },
        [&stacks](engine::Node* container) {
            for (std::size_t i = 0; i < stacks.size(); ++i) {
                WareHouseItemMaterial* cell = materialCellByCode();
                cell->setTag(static_cast<int>(i));
                container->addChild(cell);
                // Each cell is set up from its own entry of the copied list, so the floor covers
                // the same 999 stacks as the page.
                cell->setupItemStatusWithListID(stacks[i].asInt(), 1);
            }
        });
}
BENCHMARK(BM_MaterialListOf999StacksBuilt)->Unit(benchmark::kMillisecond);

}  // namespace
