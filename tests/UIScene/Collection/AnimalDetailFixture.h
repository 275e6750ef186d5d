/*
 * Builds the state that the animal detail tests start from and gives them short ways to act on it.
 * SetUp registers the recording screens with the node loader and writes a minimal layout for them,
 * so that the hub can open them by class name. A test then calls ownAnimal to fill the player data
 * and openDetail to raise the dialog over it, in that order. Results are read from opened() for
 * screens and sent() for requests, while replies are queued and take effect once frames run.
 */
#pragma once
// The hub over the sample tables with the animal detail's own screens, an
// owned animal at a chosen level, and recording stand-ins for the exchange
// dialogs and the equipment picker that later issues build.

#include <nlohmann/json.hpp>
#include <string>

#include "CollectionFixture.h"
#include "Core/LabelText.h"
#include "UIScene/Collection/AnimalDetailLayer.h"
#include "UIScene/Collection/AnimalDetailMainPanel.h"
#include "UIScene/Collection/AnimalDetailSkillPanel.h"
#include "UIScene/Collection/AnimalSkillItem.h"

namespace animaldetailtest {

using namespace collectiontest;

// The exchange dialogs, known to the hub by class name, record their set-up.
#define RECORDING_DIALOG(Name)                                          \
    class Name : public AlertDialog {                                   \
    public:                                                             \
        static Name* create() { return engine::createAndInit<Name>(); } \
        void setupWithScene(HubScene* scene) override {                 \
            AlertDialog::setupWithScene(scene);                         \
            opened().push_back(#Name);                                  \
        }                                                               \
    };
// The macro argument is both the class name and, through #Name, the recorded text, so opening this
// dialog appends "FeatExchangeDialog" to opened().
RECORDING_DIALOG(FeatExchangeDialog)
RECORDING_DIALOG(GoldExchangeDialog)
RECORDING_DIALOG(SkillPointExchangeDialog)
#undef RECORDING_DIALOG

class WareHouseLayerEquipmentTarget : public UILayer, public ScreenSetupIntInt {
public:
    static WareHouseLayerEquipmentTarget* create() { return engine::createAndInit<WareHouseLayerEquipmentTarget>(); }
    void setupWithScene(HubScene* scene) override { UILayer::setupWithScene(scene); }
    // Type 1 for the animal at index 0 is recorded as "equipment target 1 0"; the one-argument
    // form records nothing.
    void setupWithScene(HubScene* scene, int equipType, int listIndex) override {
        UILayer::setupWithScene(scene);
        opened().push_back("equipment target " + std::to_string(equipType) + " " + std::to_string(listIndex));
    }
};

class AnimalDetailTest : public CollectionTest {
protected:
    static constexpr int kUniqueId = 41;

    void SetUp() override {
        CollectionTest::SetUp();
        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        library->registerNodeLoader("FeatExchangeDialog", Loader<FeatExchangeDialog>::loader());
        library->registerNodeLoader("GoldExchangeDialog", Loader<GoldExchangeDialog>::loader());
        library->registerNodeLoader("SkillPointExchangeDialog", Loader<SkillPointExchangeDialog>::loader());
        library->registerNodeLoader("WareHouseLayerEquipmentTarget", Loader<WareHouseLayerEquipmentTarget>::loader());
        // "FeatExchange" gives the file Dialog_FeatExchange_iphone5.uilx with root class
        // FeatExchangeDialog, which must match the name registered above.
        for (const char* name : {"FeatExchange", "GoldExchange", "SkillPointExchange"})
            writeLayout(std::string("Dialog_") + name + "_iphone5.uilx", std::string(name) + "Dialog");
        writeLayout("Layer_WareHouseLayerEquipmentTarget_iphone5.uilx", "WareHouseLayerEquipmentTarget");
    }

    void writeLayout(const std::string& file, const std::string& className) {
        const std::string text =
            "{ \"format\": \"uilx\", \"version\": 1, \"root\": { \"class\": \"" + className + "\" } }";
        // A failed assertion here returns from this helper only; the calling test is marked failed
        // but runs on.
        ASSERT_TRUE(files().writeStringToFile(text, files().getWritablePath() + file));
    }

    // The experience at which an animal stands at that 0-based level.
    static int expAtLevel(int level) {
        return DataManager::getInstance()->getArrayByFileName("ExpList_0.plist").at(level).asInt();
    }
    // One owned animal of kind 0 (list index 0) and the player's purse.
    void ownAnimal(int level, VariantMap extra = {}, int rare = 0, int star = 0) {
        // The description is positional: index 1 holds the experience and index 2 the rare. The
        // level is therefore given through its experience, not stored.
        VariantList desc = animal(0, kUniqueId, star);
        desc[1] = expAtLevel(level);
        desc[2] = rare;
        extra.emplace("petlist", VariantList{desc});
        // emplace keeps a key that is already there, so a test's own value wins: ownAnimal(5,
        // {{"feat", 0}}) leaves the feat at 0, not 100000.
        extra.emplace("gold", 100000);
        extra.emplace("feat", 100000);
        extra.emplace("skillpoint", 10);
        extra.emplace("tutoriallist", VariantList(12, Variant(0)));
        status(extra);
    }
    AnimalDetailLayer* openDetail(int mode = 1, int panel = 0) {
        scene->showAnimalDetailDialogByListID(0, mode, panel);
        auto* detail = dynamic_cast<AnimalDetailLayer*>(dialog());
        // ASSERT_NE cannot be used in a function that returns a value, so callers must check the
        // returned pointer themselves.
        EXPECT_NE(detail, nullptr);
        return detail;
    }
    bool detailOpen() { return dynamic_cast<AnimalDetailLayer*>(dialog()) != nullptr; }
    static PlayerManager* player() { return PlayerManager::getInstance(); }
    // Parsed bodies of the parked requests with that id.
    std::vector<nlohmann::json> sentJson(_MsgEnum id) {
        std::vector<nlohmann::json> bodies;
        for (const std::string& body : sent(id)) bodies.push_back(nlohmann::json::parse(body));
        return bodies;
    }
    // The default totals are far below the 100000 that ownAnimal gives, so the purse changes
    // visibly when this reply is applied.
    void replyUpgrade(
        const std::string& body = R"({"gold": 900, "feat": 800, "skillpoint": 7, "skillcd": 60, "rage_fruit": 5})") {
        queueReply(MSG_ANIMAL_UPGRADE, body);
        frames();
    }
    AnimalSkillItem* skillRow(AnimalDetailLayer* detail, int slot) {
        AnimalDetailSkillPanel* panel = detail->getSkillPanel();
        return panel ? dynamic_cast<AnimalSkillItem*>(panel->getSkillItem(slot)) : nullptr;
    }
    // Runs the director for that many seconds at 1/60 s.
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

}  // namespace animaldetailtest
