/*
 * Runs the summon screens on a hub whose dialogs only record that they were opened. SetUp
 * registers each recording class under the name the layouts use, so a layout that names it builds
 * the recorder. A test shows a page with enter(), presses a selector, queues a reply made by
 * drawReply() and follows the draw through effect() and result(). These finders search the scene
 * at each call, so null means that another screen, or none, is up. Price and type constants come
 * from summonConstants() and can be replaced within a test.
 */
#pragma once
// The inventory's running hub with the summon constants of the sample set
// and recording stand-ins for the dialogs the summon screens open (diamond
// alert, gold exchange, animal detail; equipment and material detail come
// from the inventory fixture). Helpers find the summon screens and write
// background pictures into the writable folder.

#include <string>
#include <vector>

#include "CollectionFixture.h"
#include "Core/LabelText.h"
#include "UIScene/Collection/SummonEffectLayer.h"
#include "UIScene/Collection/SummonLayer.h"
#include "UIScene/Collection/SummonLayerBase.h"
#include "UIScene/Collection/SummonResultLayer.h"
#include "engine/controls/Image.h"
#include "engine/controls/TextureCache.h"
#include "engine/ui/MenuItem.h"

namespace summontest {

using namespace collectiontest;

// Setting it up adds one line to opened(), so a test can tell an alert that opened from one that
// did not, and can count them.
class DiamondAlertDialog : public AlertDialog {
public:
    static DiamondAlertDialog* create() { return engine::createAndInit<DiamondAlertDialog>(); }
    void setupWithScene(HubScene* scene) override {
        AlertDialog::setupWithScene(scene);
        opened().push_back("diamond alert");
    }
};

// Opened in place of the diamond alert when a gold price is not covered.
class GoldExchangeDialog : public AlertDialog {
public:
    static GoldExchangeDialog* create() { return engine::createAndInit<GoldExchangeDialog>(); }
    void setupWithScene(HubScene* scene) override {
        AlertDialog::setupWithScene(scene);
        opened().push_back("gold exchange");
    }
};

// Of the four set-ups only the one with a list id writes to opened(). The ones that take a
// description run the dialog's own set-up and leave no line.
class AnimalDetailLayer : public AlertDialog, public AnimalDetailSetup {
public:
    static AnimalDetailLayer* create() { return engine::createAndInit<AnimalDetailLayer>(); }
    void setCurrentPanelIndex(int) override {}
    // Records, for example, "animal 2 mode 0", the same pattern the equipment detail uses.
    void setupWithScene(HubScene* scene, int listId, int mode) override {
        AlertDialog::setupWithScene(scene);
        opened().push_back("animal " + std::to_string(listId) + " mode " + std::to_string(mode));
    }
    void setupWithScene(HubScene* scene, const VariantMap&) override { AlertDialog::setupWithScene(scene); }
    void setupWithSceneWithDuelDesc(HubScene* scene, const VariantList&) override {
        AlertDialog::setupWithScene(scene);
    }
    void setupWithSceneWithPreviewAnimalDesc(HubScene* scene, const VariantList&) override {
        AlertDialog::setupWithScene(scene);
    }
};

// The sample set's summon constants.
inline VariantMap summonConstants() {
    // In the price keys 1 stands for a single draw and 2 for ten, while the type keys say 1 and
    // 10. Ten draws cost nine times one: 9 * 280 = 2520 and 9 * 10000 = 90000. The event draw has
    // a type but no price here, since its price comes with the event info.
    return {{"DIAMOND_SUMMON_1_CONSUME_POINT", 280},
            {"DIAMOND_SUMMON_2_CONSUME_POINT", 2520},
            {"DIAMOND_SUMMON_1_TYPE", 1},
            {"DIAMOND_SUMMON_10_TYPE", 2},
            {"DIAMOND_SUMMON_FREE_TYPE", 3},
            {"GOLD_SUMMON_1_CONSUME_POINT", 10000},
            {"GOLD_SUMMON_2_CONSUME_POINT", 90000},
            {"GOLD_SUMMON_1_TYPE", 4},
            {"GOLD_SUMMON_10_TYPE", 5},
            {"GOLD_SUMMON_FREE_TYPE", 6},
            {"VIP_SUMMON_CONSUME_POINT", 500},
            {"VIP_SUMMON_TYPE", 7},
            {"EVENT_SUMMON_TYPE", 8}};
}

class SummonTest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        const std::string dir = files().getWritablePath();
        // Comes after the base SetUp because it sets the whole list of folders. The writable
        // folder leads, so pictures written by savePicture() are found, and the summon layouts
        // stand ahead of the inventory's.
        files().setSearchPaths({dir, std::string(GAME_SOURCE_DIR) + "/tests/UIScene/Collection/summon_fixtures/",
                                std::string(GAME_SOURCE_DIR) + "/tests/UIScene/Collection/fixtures/",
                                std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/",
                                std::string(GAME_SOURCE_DIR) + "/Resources/data/"});
        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        // The string has to match the class name in the layout files, and dialogClass() compares
        // against the same names.
        library->registerNodeLoader("DiamondAlertDialog", Loader<DiamondAlertDialog>::loader());
        library->registerNodeLoader("GoldExchangeDialog", Loader<GoldExchangeDialog>::loader());
        library->registerNodeLoader("AnimalDetailLayer", Loader<AnimalDetailLayer>::loader());
        setConstants(summonConstants());
    }
    void TearDown() override {
        // The cache is a singleton and outlives the test. Without this a background loaded by one
        // test could still be there for the next, whose folder lacks the file.
        engine::TextureCache::getInstance().removeAllTextures();
        CollectionTest::TearDown();
    }

    // The page sits under the base layer tag and the result under the layer tag, while the effect
    // is the open dialog. All three give null for a node of another class.
    SummonLayerBase* page() { return dynamic_cast<SummonLayerBase*>(scene->getChildByTag(UI_TAG_BASE_LAYER)); }
    SummonResultLayer* result() { return dynamic_cast<SummonResultLayer*>(scene->getChildByTag(UI_TAG_LAYER)); }
    SummonEffectLayer* effect() { return dynamic_cast<SummonEffectLayer*>(dialog()); }
    std::string dialogClass() { return dialog() ? UIScene::classNameOf(*dialog()) : ""; }
    // Kinds are 0 diamond, 1 gold, 2 VIP and 3 event. The pointer belongs to the page just built,
    // so a later enter() calls for a new one.
    SummonLayerBase* enter(int kind) {
        scene->showSummonLayer(kind);
        return page();
    }
    // Looks two levels down and gives null if either level is missing.
    static engine::Node* child(engine::Node* parent, int tag, int inner) {
        engine::Node* node = parent ? parent->getChildByTag(tag) : nullptr;
        return node ? node->getChildByTag(inner) : nullptr;
    }
    // A missing node counts as not visible, so a check for a hidden node passes for an absent one
    // too.
    static bool visible(engine::Node* node) { return node && node->isVisible(); }
    // A 4 x 4 picture saved in the writable folder under that name.
    void savePicture(const std::string& name) {
        // Width times height times four bytes a pixel, 64 bytes in all.
        const std::vector<uint8_t> pixels(4 * 4 * 4, 90);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 4, 4));
        ASSERT_TRUE(image.saveToFile(files().getWritablePath() + name));
    }
    // The texture the page's background shows ("" for the laid-out frame).
    std::string background(SummonLayerBase* summon) {
        // Tag 0 of the common layer is the background. Each step is tested for null, so a page
        // without one gives an empty name.
        auto* sprite = dynamic_cast<engine::Sprite*>(
            summon && summon->getCommonLayer() ? summon->getCommonLayer()->getChildByTag(0) : nullptr);
        return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getTextureName() : "";
    }
    // A draw's reply body.
    static std::string drawReply(const std::string& types, const std::string& goods, int jewel, int gold,
                                 const std::string& countdowns = "[100,200]") {
        // Types, goods and countdowns are pasted in as JSON text, so callers pass arrays such as
        // "[8]" and "[[4]]". The countdowns are gold first, then diamond.
        return R"({"typelist":)" + types + R"(,"goodslist":)" + goods + R"(,"jewel":)" + std::to_string(jewel) +
               R"(,"gold":)" + std::to_string(gold) + R"(,"cdlist":)" + countdowns + "}";
    }
    // The animal desc of the fixture's helper as JSON text.
    static std::string animalText(int kind, int uniqueId) {
        // Builds 17 values: the kind at index 0, six more here, nine zeros for indexes 7 to 15 and
        // the unique id at index 16.
        std::string text = "[" + std::to_string(kind) + ",0,0,0,-1,-1,-1";
        for (int i = 7; i < 16; ++i) text += ",0";
        return text + "," + std::to_string(uniqueId) + "]";
    }
};

}  // namespace summontest
