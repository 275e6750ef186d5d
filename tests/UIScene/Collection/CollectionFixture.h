#pragma once
// The running hub of the screen tests over the sample tables, with the
// inventory's own screens registered and recording stand-ins for the detail
// dialogs of later issues. Helpers make player states and drive the page.

#include <string>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/Frame/AlertDialog.h"
#include "Core/LabelText.h"
#include "Core/Widgets/WareHouseItemAnimal.h"
#include "Core/Widgets/WareHouseItemEquip.h"
#include "Core/Widgets/WareHouseItemMaterial.h"
#include "UIScene/AnimalCardLayerLoader.h"
#include "UIScene/BattleGroup/HubScreenFixture.h"
#include "UIScene/Collection/WareHouseLayerGeneral.h"
#include "UIScene/Collection/WareHouseScrollGeneral.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/TimelineManager.h"

namespace collectiontest {

using namespace hubtest;

// AlertDialog supplies the dialog behaviour and MaterialDetailSetup the calls it is opened
// through. The two id variants record different words, "material list id 4 mode 0" against
// "material 4 mode 0", so a mix-up of list id and material id shows in a test.
class MaterialDetailDialog : public AlertDialog, public MaterialDetailSetup {
public:
    static MaterialDetailDialog* create() { return engine::createAndInit<MaterialDetailDialog>(); }
    void setupWithSceneWithListID(HubScene* scene, int listId, int mode) override {
        AlertDialog::setupWithScene(scene);
        opened().push_back("material list id " + std::to_string(listId) + " mode " + std::to_string(mode));
    }
    void setupWithSceneWithMatID(HubScene* scene, int materialId, int mode) override {
        AlertDialog::setupWithScene(scene);
        opened().push_back("material " + std::to_string(materialId) + " mode " + std::to_string(mode));
    }
    // Opens the dialog without adding to opened(), so the record alone does not reveal this
    // variant.
    void setupWithScene(HubScene* scene, int, int, int, int) override { AlertDialog::setupWithScene(scene); }
};

// Only the variant with list id and mode is recorded, for example "equipment 3 mode 1"; the other
// two just open the dialog.
class EquipmentDetailLayer : public AlertDialog, public EquipmentDetailSetup {
public:
    static EquipmentDetailLayer* create() { return engine::createAndInit<EquipmentDetailLayer>(); }
    void setupWithScene(HubScene* scene, int listId, int mode) override {
        AlertDialog::setupWithScene(scene);
        opened().push_back("equipment " + std::to_string(listId) + " mode " + std::to_string(mode));
    }
    void setupWithSceneWithEquipID(HubScene* scene, int, int, int) override { AlertDialog::setupWithScene(scene); }
    void setupWithSceneWithListID(HubScene* scene, int, int, int) override { AlertDialog::setupWithScene(scene); }
};

// An animal description: kind, star, unique id (17 values).
inline VariantList animal(int kind, int uniqueId, int star = 0) {
    // The unique id argument comes before the star. animal(2, 11, 3) gives 2, 0, 0, 3, then -1
    // three times, nine zeros and 11 at the end.
    VariantList desc(17, Variant(0));
    desc[0] = kind;
    desc[3] = star;
    for (int i = 4; i <= 6; ++i) desc[static_cast<std::size_t>(i)] = -1;
    desc[16] = uniqueId;
    return desc;
}

class CollectionTest : public HubScreenTest {
protected:
    void SetUp() override {
        HubScreenTest::SetUp();
        const std::string dir = files().getWritablePath();
        // The writable directory is searched first, so a table written there hides the sample of
        // the same name.
        files().setSearchPaths({dir, std::string(GAME_SOURCE_DIR) + "/tests/UIScene/Collection/fixtures/",
                                std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/",
                                std::string(GAME_SOURCE_DIR) + "/Resources/data/"});
        // Runs after the search paths are set, so whatever it loads is looked up in the new order.
        DataManager::getInstance()->resetDefaultConfigFiles();
        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        library->registerNodeLoader("MaterialDetailDialog", Loader<MaterialDetailDialog>::loader());
        library->registerNodeLoader("EquipmentDetailLayer", Loader<EquipmentDetailLayer>::loader());
        engine::SimpleAudioEngine::getInstance()->reset();
        // The settings' start-up defaults: every list in its default order.
        AccountManager* account = AccountManager::sharedAccountManager();
        // The account manager is a singleton, so the sort choices are set here and do not depend
        // on what an earlier test left.
        account->setAnimalSort(WareHouseLayerGeneral::kDefaultSort);
        account->setEquipSort(WareHouseLayerGeneral::kDefaultSort);
        account->setMaterialSort(WareHouseLayerGeneral::kDefaultSort);
        // The card overlay's loader comes with the result screens' module.
        library->registerNodeLoader("AnimalCardLayer", AnimalCardLayerLoader::loader());
    }

    // A sample table row changed and written over the sample.
    void patchRow(const std::string& table, std::size_t row, const VariantMap& changes) {
        // Works on a copy of the rows. Keys not named in the changes keep their values and new
        // keys are added. A row out of range fails the test and leaves the table unwritten, but
        // the calling test goes on.
        VariantList rows = DataManager::getInstance()->getArrayByFileName(table);
        ASSERT_LT(row, rows.size());
        VariantMap entry = rows[row].asMap();
        for (const auto& [key, value] : changes) entry[key] = value;
        rows[row] = entry;
        writeTable(table, rows);
    }

    // Modes above 2 have no entry of their own: openInventory(3) opens the material page and then
    // switches it to mode 3. A missing page is only a non-fatal failure, so the caller may get
    // null.
    WareHouseLayerGeneral* openInventory(int mode) {
        if (mode == 0)
            scene->showWareHouseAnimalLayer();
        else if (mode == 1)
            scene->showWareHouseEquipLayer();
        else
            scene->showWareHouseMaterialLayer(false);
        auto* page = dynamic_cast<WareHouseLayerGeneral*>(scene->getChildByTag(UI_TAG_LAYER));
        EXPECT_NE(page, nullptr);
        if (page && mode > 2) page->setupCurrentMode(mode);
        return page;
    }
    static WareHouseScrollGeneral* grid(WareHouseLayerGeneral* page) { return page->getGrid(); }
    template <class Cell>
    static Cell* cell(WareHouseLayerGeneral* page, int tag) {
        // Gives null when the cell is of another type; the page itself must not be null.
        return dynamic_cast<Cell*>(page->getGrid()->getItemByTag(tag));
    }
    // A null node or one without a timeline manager gives an empty name, so a comparison fails
    // instead of crashing.
    static std::string lastTimeline(engine::Node* node) {
        auto* manager = node ? engine::TimelineManager::fromNode(node) : nullptr;
        return manager ? manager->getLastRunTimelineName() : "";
    }
    // The effects played since the last call.
    static std::vector<std::string> sounds() {
        std::vector<std::string> files;
        for (const auto& event : engine::SimpleAudioEngine::getInstance()->journal())
            if (event.kind == engine::AudioEvent::Kind::PlayEffect) files.push_back(event.file);
        // Clears the whole journal, including events that were not returned, so a bare call also
        // serves to discard earlier sounds.
        engine::SimpleAudioEngine::getInstance()->reset();
        return files;
    }
    // Entries may be maps or plain numbers; for plain numbers the key is ignored.
    std::vector<int> order(WareHouseLayerGeneral* page, const char* key = "ListID") {
        std::vector<int> ids;
        for (const Variant& entry : page->getSortArray())
            ids.push_back(entry.isMap() ? entry.at(key).asInt() : entry.asInt());
        return ids;
    }
    engine::Node* dialog() { return scene->getChildByTag(UI_TAG_DIALOG); }
    // Called after a queued reply so that it is handled before the checks.
    void frames(int count = 2) { app.step(count); }
};

}  // namespace collectiontest
