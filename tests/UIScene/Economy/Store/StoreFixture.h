#pragma once
// The running hub of the store, exchange and market tests: the shipped
// layouts and sample tables, the economy screens registered, a store
// manager the test drives, a top bar and stand-in screens that record what
// they are told, and helpers for the VIP table and the replies.

#include <functional>
#include <string>
#include <vector>

#include "Core/Frame/FatalErrorLayer.h"
#include "Core/LabelText.h"
#include "Platform/ShopManager.h"
#include "Platform/ShopPurchaseDelegate.h"
#include "UIScene/BattleGroup/HubScreenFixture.h"
#include "UIScene/Economy/EconomyLoaders.h"
#include "UIScene/HubNavigator.h"
#include "UIScene/HubPageHooks.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/layout/TimelineManager.h"

namespace storetest {

using namespace hubtest;

// A store manager whose purchase state and prices the test sets.
class TestShopManager : public ShopManager {
public:
    static TestShopManager* create() { return engine::createAndInit<TestShopManager>(); }
    // Records the request and completes nothing: purchasing keeps the value the test gave it, so a
    // purchase under way has to be staged by hand.
    void buy(BuyType type) override { bought.push_back(type); }
    bool isInPurchase() const override { return purchasing; }
    engine::VariantList getPriceList() override { return prices; }

    std::vector<int> bought;
    bool purchasing = false;
    engine::VariantList prices;
};

// SetUp registers a loader under this name, so a layout node that asks for a NavigatorLayer
// becomes this recorder.
class NavigatorLayer : public UILayer, public HubNavigator {
public:
    static NavigatorLayer* create() { return engine::createAndInit<NavigatorLayer>(); }
    void hideDetail() override {}
    void checkNewIcon() override { opened().push_back("nav icons"); }
    void updateAllState() override { opened().push_back("nav redrawn"); }
};

// A page that opened the store overlay.
class TestOpener : public UILayer {
public:
    static TestOpener* create() { return engine::createAndInit<TestOpener>(); }
    void updateIAPBack() override { ++iapBacks; }
    // Counted on the instance and not in the journal, so clearing opened() leaves it alone.
    int iapBacks = 0;
};

// The dialog an exchange can open over.
class AnimalDetailLayer : public AlertDialog {
public:
    static AnimalDetailLayer* create() { return engine::createAndInit<AnimalDetailLayer>(); }
    // The base resumes first, so the entry follows whatever the base call itself brings about.
    void resumeDialog() override {
        AlertDialog::resumeDialog();
        opened().push_back("detail resumed");
    }
};

// Of the three ways to set this dialog up, the one by material id leaves a journal entry; the
// other two just open the dialog.
class MaterialDetailDialog : public AlertDialog, public MaterialDetailSetup {
public:
    static MaterialDetailDialog* create() { return engine::createAndInit<MaterialDetailDialog>(); }
    void setupWithSceneWithListID(HubScene* scene, int, int) override { AlertDialog::setupWithScene(scene); }
    void setupWithSceneWithMatID(HubScene* scene, int materialId, int mode) override {
        AlertDialog::setupWithScene(scene);
        // Material 12 in mode 1 leaves the line "material 12 mode 1", which countOf() has to be
        // given in exactly that form.
        opened().push_back("material " + std::to_string(materialId) + " mode " + std::to_string(mode));
    }
    void setupWithScene(HubScene* scene, int, int, int, int) override { AlertDialog::setupWithScene(scene); }
};

class DailyQuestLayer : public UILayer, public HubQuestPage {
public:
    static DailyQuestLayer* create() { return engine::createAndInit<DailyQuestLayer>(); }
    void refreshLayer() override { opened().push_back("quests refreshed"); }
    void checkNewIcon() override {}
};

class StoreTest : public HubScreenTest {
protected:
    // Bare file names, in the form sounds() returns them, so the two compare directly.
    static constexpr const char* kOk = "SE_button_confirm.mp3";
    static constexpr const char* kCancel = "SE_button_cancel.mp3";
    static constexpr const char* kDisabled = "SE_button_error.mp3";

    void SetUp() override {
        HubScreenTest::SetUp();
        const std::string dir = files().getWritablePath();
        // Order matters: the writable directory and the test fixtures stand ahead of the shipped
        // folders, so their files take the place of shipped ones with the same name.
        files().setSearchPaths({dir, std::string(GAME_SOURCE_DIR) + "/tests/UIScene/Economy/Store/fixtures/",
                                std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/",
                                std::string(GAME_SOURCE_DIR) + "/Resources/data/"});
        DataManager::getInstance()->resetDefaultConfigFiles();
        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        registerEconomyLoaders(library);
        library->registerNodeLoader("NavigatorLayer", Loader<NavigatorLayer>::loader());
        library->registerNodeLoader("MaterialDetailDialog", Loader<MaterialDetailDialog>::loader());
        library->registerNodeLoader("DailyQuestLayer", Loader<DailyQuestLayer>::loader());
        shop = TestShopManager::create();
        // Installed before the scene is run, so the screens built below already find this manager.
        ShopManager::setInstance(shop);
        engine::SimpleAudioEngine::getInstance()->reset();
        // The hub again, now with its top bar.
        scene = app.runScene(UIScene::create());
        // The base set-up had its own scene; the scene manager has to be pointed at the new one,
        // or lookups of the current scene would miss it.
        scenes->setNowScene(scene);
        base = BasePage::create();
        base->setupWithScene(scene);
        scene->addChild(base, 0, UI_TAG_BASE_LAYER);
        // Comes last, so entries made while the hub was being built do not count against the test.
        opened().clear();
    }
    void TearDown() override {
        // The instance is shared by the whole process, so it is emptied here and the next test
        // does not start with this test's manager.
        ShopManager::setInstance(nullptr);
        HubScreenTest::TearDown();
    }

    // VIP levels 0 to 16 at 100 experience each; every limit column holds
    // its level's value plus the given offset (a column given as -1 is
    // left out).
    void writeVipTable(int limitOffset = 1, const std::string& leftOut = "") {
        VariantList rows;
        for (int level = 0; level <= 16; ++level) {
            // With the default offset, level 3 gets VipExp 300, SkillPointsNum 13 and 4 in each
            // limit column. The offset and leftOut affect the limit columns alone; leftOut names
            // one column that is then absent from all 17 rows.
            VariantMap row{{"VipExp", level * 100}, {"SkillPointsNum", 10 + level}};
            for (const char* column :
                 {"EnergyBuyTimes", "ExchangeGoldsTimes", "ExchangeMeatTimes", "PvPResetTimes", "SkillPointsResetTimes",
                  "EliteLevelResetTimes", "BlackMarketResetTimes", "RiftMarketResetTimes"})
                if (leftOut != column) row[column] = level + limitOffset;
            rows.push_back(row);
        }
        writeTable("VipList.plist", rows);
    }
    void setVipExp(int exp) { PlayerManager::getInstance()->setVipExp(exp); }

    // Takes the request of that id and answers it.
    void answer(_MsgEnum id, const std::string& body, int frames = 3) {
        // The reply is only queued here; it takes the frames stepped next to deliver it and let
        // the screen react. Pass a smaller count to look at a state in between.
        queueReply(id, body);
        app.step(frames);
    }

    // These lookups search the scene anew on each call, so they give null once the screen is
    // closed and follow a replacement under the same tag.
    engine::Node* dialog() const { return scene->getChildByTag(UI_TAG_DIALOG); }
    engine::Node* page() const { return scene->getChildByTag(UI_TAG_LAYER); }
    engine::Node* overlay() const { return scene->getChildByTag(UI_TAG_STORE); }
    template <class T>
    T* dialogAs() const {
        // Null both when no dialog is open and when the open one is of another type.
        return dynamic_cast<T*>(dialog());
    }
    std::string dialogClass() const { return dialog() ? UIScene::classNameOf(*dialog()) : ""; }

    static std::string lastTimeline(engine::Node* node) {
        // A null node and a node without a timeline manager both give the empty string, so a
        // failed lookup shows up as a wrong name and not as a crash.
        auto* manager = node ? engine::TimelineManager::fromNode(node) : nullptr;
        return manager ? manager->getLastRunTimelineName() : "";
    }
    static std::string text(engine::Node* parent, int tag) {
        return parent ? LabelText::get(parent->getChildByTag(tag)) : "";
    }
    static bool shown(engine::Node* parent, int tag) {
        // A missing parent or child counts as not shown, so a false result does not tell a hidden
        // node from an absent one.
        engine::Node* node = parent ? parent->getChildByTag(tag) : nullptr;
        return node && node->isVisible();
    }
    // The effects played since the last call.
    static std::vector<std::string> sounds() {
        std::vector<std::string> files;
        for (const auto& event : engine::SimpleAudioEngine::getInstance()->journal())
            if (event.kind == engine::AudioEvent::Kind::PlayEffect) files.push_back(event.file);
        // The whole journal is emptied, so events of other kinds are dropped too, although they
        // are not returned.
        engine::SimpleAudioEngine::getInstance()->reset();
        return files;
    }
    int fatalErrors() const {
        int count = 0;
        // Looks at direct children of the scene; a layer nested deeper is not counted.
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<FatalErrorLayer*>(child)) ++count;
        return count;
    }
    static int countOf(const std::string& line) {
        // Whole lines are compared, not parts of them, and opened() itself is left unchanged.
        return static_cast<int>(std::count(opened().begin(), opened().end(), line));
    }

    TestShopManager* shop = nullptr;
};

}  // namespace storetest
