#pragma once
// The running hub over the sample tables with the real equipment and
// material screens, and recording stand-ins for the screens they open that
// other branches build: the animal detail, the home page, the diamond summon
// page and the energy dialog (hubtest).

#include <string>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/LabelText.h"
#include "Core/Widgets/WareHouseItemEquip.h"
#include "UIScene/BattleGroup/HubScreenFixture.h"
#include "UIScene/Collection/EquipmentDetailLayer.h"
#include "UIScene/Collection/MaterialDetailDialog.h"
#include "UIScene/Collection/MaterialGetList.h"
#include "UIScene/Collection/SetEquipLayer.h"
#include "UIScene/Collection/WareHouseLayerEquipmentTarget.h"
#include "UIScene/Collection/WareHouseScrollGeneral.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/TimelineManager.h"

namespace equiptest {

using namespace hubtest;

inline const std::string kOk = "SE_button_confirm.mp3";
inline const std::string kCancel = "SE_button_cancel.mp3";

// Behaves as a plain alert dialog and records how it was opened. The using declaration keeps the
// base's one-argument setupWithScene visible, which the overloads below would otherwise hide.
class AnimalDetailLayer : public AlertDialog, public AnimalDetailSetup {
public:
    static AnimalDetailLayer* create() { return engine::createAndInit<AnimalDetailLayer>(); }
    using AlertDialog::setupWithScene;
    void setCurrentPanelIndex(int panel) override { _panel = panel; }
    // The panel is read at this moment, so setCurrentPanelIndex() has to come first. List id 0 in
    // mode 1 without it gives "animal 0 mode 1 panel -1".
    void setupWithScene(HubScene* scene, int listId, int mode) override {
        AlertDialog::setupWithScene(scene);
        opened().push_back("animal " + std::to_string(listId) + " mode " + std::to_string(mode) + " panel " +
                           std::to_string(_panel));
    }
    // This overload and the duel one set the dialog up but leave no line in opened(), so a test
    // can tell their use only from the dialog itself.
    void setupWithScene(HubScene* scene, const VariantMap&) override { AlertDialog::setupWithScene(scene); }
    void setupWithSceneWithDuelDesc(HubScene* scene, const VariantList&) override {
        AlertDialog::setupWithScene(scene);
    }
    // The kind is the first entry of the description; an empty description is recorded as kind -1
    // instead of being read out of range.
    void setupWithSceneWithPreviewAnimalDesc(HubScene* scene, const VariantList& desc) override {
        AlertDialog::setupWithScene(scene);
        opened().push_back("animal preview of kind " + std::to_string(desc.empty() ? -1 : desc[0].asInt()));
    }

private:
    int _panel = -1;
};

// Records its opening, so a test can see that the home page was passed through even when another
// page is showing at the end.
class HomeLayer : public UILayer {
public:
    static HomeLayer* create() { return engine::createAndInit<HomeLayer>(); }
    void setupWithScene(HubScene* scene) override {
        UILayer::setupWithScene(scene);
        opened().push_back("home");
    }
};

// The page and the draw are recorded as separate lines, which lets a test check that the page was
// set up before the summon message was asked for.
class SummonDiamondLayer : public UILayer, public SummonLayerSetup {
public:
    static SummonDiamondLayer* create() { return engine::createAndInit<SummonDiamondLayer>(); }
    using UILayer::setupWithScene;
    void setupWithScene(HubScene* scene, int kind) override {
        UILayer::setupWithScene(scene);
        opened().push_back("summon page " + std::to_string(kind));
    }
    void sendSummonMessage() override { opened().push_back("summon message"); }
};

// An animal description: kind and unique id, the three equipment slots.
inline VariantList animal(int kind, int uniqueId, int equip0 = -1, int equip1 = -1, int equip2 = -1) {
    // All 17 entries start at 0, so the animal's four material slots at 12 to 15 are empty. The
    // equipment slots need -1 for empty, because 0 would read as a unique id.
    VariantList desc(17, Variant(0));
    desc[0] = kind;
    desc[4] = equip0;
    desc[5] = equip1;
    desc[6] = equip2;
    desc[16] = uniqueId;
    return desc;
}

class EquipmentTest : public HubScreenTest {
protected:
    void SetUp() override {
        HubScreenTest::SetUp();
        const std::string dir = files().getWritablePath();
        const std::string source = GAME_SOURCE_DIR;
        // Directories are searched in order, so a table written into the writable directory wins
        // over a fixture of the same name, and a fixture over the shipped data. That lets
        // patchRow() and writeSources() replace a table without touching the samples.
        files().setSearchPaths({dir, source + "/tests/UIScene/Collection/Equipment/fixtures/",
                                source + "/tests/UIScene/BattleGroup/fixtures/", source + "/Resources/BuilderExport/",
                                source + "/Resources/data/"});
        // Follows the change of search paths, so that the tables are looked up in the new order.
        DataManager::getInstance()->resetDefaultConfigFiles();
        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        library->registerNodeLoader("AnimalDetailLayer", Loader<AnimalDetailLayer>::loader());
        library->registerNodeLoader("HomeLayer", Loader<HomeLayer>::loader());
        library->registerNodeLoader("SummonDiamondLayer", Loader<SummonDiamondLayer>::loader());
        // The engine, like the account manager below, is shared by all tests in the process.
        // Clearing the journal and fixing the three sort settings keeps a test independent of what
        // ran before it.
        engine::SimpleAudioEngine::getInstance()->reset();
        AccountManager* account = AccountManager::sharedAccountManager();
        account->setAnimalSort(6);
        account->setEquipSort(6);
        account->setMaterialSort(6);
        for (const char* frame : {"Button_Equip_Set.png", "Button_Equip_Set_press.png", "Button_Equip_Accquire.png",
                                  "Button_Equip_Accquire_press.png"})
            addFrame(frame);
    }

    // Pieces (unique id, equipment id), list ids 0..4: three pieces of set 0
    // (equipment 3, 4, 5 for slots 0, 1, 2), a piece in no set (0) and a
    // second piece of equipment 3. Animal 0 (id 11) wears 101 and 102;
    // animal 1 (id 12) wears 105.
    void dressedPlayer(VariantMap extra = {}) {
        // emplace leaves an existing key alone, so a caller's own "equiplist" or "petlist" wins
        // and the other list still gets its default.
        extra.emplace("equiplist", VariantList{VariantList{101, 3}, VariantList{102, 4}, VariantList{103, 5},
                                               VariantList{104, 0}, VariantList{105, 3}});
        extra.emplace("petlist", VariantList{animal(0, 11, 101, 102), animal(1, 12, 105)});
        status(extra);
    }
    // A sample table row changed and written over the sample.
    void patchRow(const std::string& table, std::size_t row, const VariantMap& changes) {
        VariantList rows = DataManager::getInstance()->getArrayByFileName(table);
        // A failed assertion returns from this helper and not from the calling test, which would
        // then go on with the unpatched table.
        ASSERT_LT(row, rows.size());
        VariantMap entry = rows[row].asMap();
        // Named keys are replaced or added and the rest of the row stays, so changing "Name" keeps
        // the material's other values.
        for (const auto& [key, value] : changes) entry[key] = value;
        rows[row] = entry;
        writeTable(table, rows);
    }
    // The where-to-get rows: {material id, normal keys, elite keys}.
    struct Source {
        int material;
        VariantList normal;
        VariantList elite;
    };
    // Replaces the whole table. An empty argument leaves every material without a source, so
    // opening a detail lists no stages and sends no request for attempts.
    void writeSources(const std::vector<Source>& rows) {
        VariantList table;
        for (const Source& row : rows)
            table.push_back(VariantMap{{"MaterialTypeId", 5},
                                       {"MaterialId", row.material},
                                       {"NormalLevel", row.normal},
                                       {"EliteLevel", row.elite}});
        writeTable("MaterialAccquireList.plist", table);
    }
    // The unique id of the piece an animal wears in a slot, -1 for none.
    static int wornUniqueID(int animalListID, int slot) {
        // Takes two lookups: the animal gives the piece's position in the equipment list, and that
        // position gives the unique id. Positions are local to the client, while unique ids can be
        // compared with the server's record.
        PlayerManager* player = PlayerManager::getInstance();
        return player->getEquipmentUniqueIDByListID(player->getAnimalEquipListIDByListID(animalListID, slot));
    }

    // The dialog and the page hang on the scene under fixed tags, and the result is null when
    // there is none. Tests therefore use these both to reach a screen and to check that it closed.
    engine::Node* dialog() { return scene->getChildByTag(UI_TAG_DIALOG); }
    engine::Node* page() { return scene->getChildByTag(UI_TAG_LAYER); }
    template <class T>
    T* dialogAs() {
        // Null means either no dialog or one of another class, so callers assert on the result
        // before using it.
        return dynamic_cast<T*>(dialog());
    }
    static std::string lastTimeline(engine::Node* node) {
        // A missing node or a node without a timeline manager gives an empty string, which fails
        // the comparison instead of crashing the test.
        auto* manager = node ? engine::TimelineManager::fromNode(node) : nullptr;
        return manager ? manager->getLastRunTimelineName() : "";
    }
    // The effects played since the last call.
    static std::vector<std::string> sounds() {
        // Reading also empties the whole journal, including events that are not effects. Tests
        // call this once and ignore the result to drop the sounds of their preparation.
        std::vector<std::string> played;
        for (const auto& event : engine::SimpleAudioEngine::getInstance()->journal())
            if (event.kind == engine::AudioEvent::Kind::PlayEffect) played.push_back(event.file);
        engine::SimpleAudioEngine::getInstance()->reset();
        return played;
    }
    static std::string label(engine::Node* parent, int tag) {
        return parent ? LabelText::get(parent->getChildByTag(tag)) : "";
    }
    // A queued reply is handled while frames run, so tests call this between queueReply() and
    // their checks.
    void frames(int count = 2) { app.step(count); }
};

}  // namespace equiptest
