// The click guides: each presses its control on the screen below once and
// closes its page, or only closes when that screen is not there.

#include <functional>

#include "Core/Frame/AlertDialog.h"
#include "Core/Widgets/ContentScrollView.h"
#include "Core/Widgets/IconTouchItem.h"
#include "Core/Widgets/WareHouseLayer.h"
#include "Tutorial/TutorialGuideTargets.h"
#include "TutorialScreensFixture.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamLeaderSelectLayer.h"
#include "UIScene/Collection/AnimalDetailLayer.h"
#include "UIScene/Collection/MagicLayer.h"
#include "UIScene/Collection/MaterialDetailDialog.h"
#include "UIScene/Collection/SummonLayerBase.h"
#include "UIScene/Collection/SummonResultLayer.h"
#include "UIScene/Economy/AchievementLayer.h"
#include "UIScene/Economy/DailyQuestLayer.h"
#include "UIScene/Economy/TotalBonusLayer.h"
#include "UIScene/Social/OptionLayer.h"

// The guides find the real screens by the interfaces the doubles share.
static_assert(std::is_base_of_v<AnimalDetailGuideTarget, AnimalDetailLayer>);
// The doubles in these tests implement only the interfaces. If a screen stopped deriving from its
// interface, the guides' tests could still pass, so these checks stop the build instead.
static_assert(std::is_base_of_v<MagicLayerGuideTarget, MagicLayer>);
static_assert(std::is_base_of_v<SummonPageGuideTarget, SummonLayerBase>);
static_assert(std::is_base_of_v<SummonResultGuideTarget, SummonResultLayer>);
static_assert(std::is_base_of_v<OptionGuideTarget, OptionLayer>);
static_assert(std::is_base_of_v<MaterialDetailGuideTarget, MaterialDetailDialog>);
static_assert(std::is_base_of_v<AchievementGuideTarget, AchievementLayer>);
static_assert(std::is_base_of_v<DailyQuestGuideTarget, DailyQuestLayer>);
static_assert(std::is_base_of_v<TotalBonusGuideTarget, TotalBonusLayer>);

namespace {

// The doubles append one text for each call, in order, and the tests compare the whole list, so a
// missing, extra or swapped call shows up. It is cleared for each test and again for each case in
// a loop.
std::vector<std::string> g_calls;

std::string tagText(engine::Ref* ref) {
    // Keeps three outcomes apart: a null sender gives "null", an object that is not a node gives
    // "?", and a node gives its tag, such as "51".
    if (!ref) return "null";
    auto* node = dynamic_cast<engine::Node*>(ref);
    return node ? std::to_string(node->getTag()) : "?";
}

class Icon : public IconTouchItem {
public:
    static Icon* create() { return engine::createAndInit<Icon>(); }
};

// Icons at the sorted positions 0.. with the cell tags 50, 51, ...
template <class List>
void fillSorted(List* list, int count) {
    // The view is both a child of the list, which keeps it in the tree, and its house view, which
    // is where the list looks for its icons.
    auto* view = engine::createAndInit<ContentScrollView>();
    list->addChild(view);
    list->setHouseView(view);
    for (int i = 0; i < count; ++i) {
        Icon* icon = Icon::create();
        // Icon and sort entry share one number: position 0 has tag 50, position 1 has tag 51. A
        // recorded tag minus 50 is therefore the sorted position that a guide chose.
        icon->setTag(50 + i);
        view->addItem(icon);
        list->getSortArray().push_back(VariantMap{{"TagID", 50 + i}});
    }
}

// The overrides replace the screen's own actions, so a press leaves a text in the list and starts
// no battle or page change.
class RecordingBuilder : public TeamBuilderLayer {
public:
    static RecordingBuilder* create() { return engine::createAndInit<RecordingBuilder>(); }
    void itemPressed(IconTouchItem* item) override { g_calls.push_back("builder item " + tagText(item)); }
    // The sender is written down too: "builder battle null" shows that the guide passes no sender
    // of its own.
    void battlePress(engine::Ref* sender) override { g_calls.push_back("builder battle " + tagText(sender)); }
    void leaderSelectPress(engine::Ref*) override { g_calls.push_back("builder leader"); }
};

class RecordingList : public WareHouseLayer {
public:
    static RecordingList* create() { return engine::createAndInit<RecordingList>(); }
    void itemPressed(IconTouchItem* item) override { g_calls.push_back("list item " + tagText(item)); }
    void levelUpOkPress() override { g_calls.push_back("level-up ok"); }
};

class RecordingPicker : public TeamLeaderSelectLayer {
public:
    static RecordingPicker* create() { return engine::createAndInit<RecordingPicker>(); }
    // Records the choice and leaves the dialog open, so a test can tell choosing from going back.
    void itemPressed(IconTouchItem* item) override { g_calls.push_back("picker item " + tagText(item)); }
};

class RecordingDialog : public AlertDialog {
public:
    static RecordingDialog* create() { return engine::createAndInit<RecordingDialog>(); }
    void okPress(engine::Ref* sender) override { g_calls.push_back("dialog ok " + tagText(sender)); }
};

class RecordingDetail : public AlertDialog, public AnimalDetailGuideTarget {
public:
    static RecordingDetail* create() { return engine::createAndInit<RecordingDetail>(); }
    bool init() override {
        // The base sets itself up first; only then can the icon be added. The icon lives as a
        // child of this dialog, so the plain pointer to it holds as long as the dialog keeps it.
        if (!AlertDialog::init()) return false;
        slot = Icon::create();
        slot->setTag(70);
        addChild(slot);
        return true;
    }
    void upgradePress() override { g_calls.push_back("detail upgrade"); }
    void rareUpgradePress() override { g_calls.push_back("detail rare-up"); }
    // The parameter hides the member of the same name: here it is the index of the skill, not the
    // icon.
    bool skillUpgradePress(int slot) override {
        g_calls.push_back("detail skill " + std::to_string(slot));
        return true;
    }
    void starUpgradePress() override { g_calls.push_back("detail star-up"); }
    void evolvePanelPress() override {
        engine::Scene* now = SceneManager::getInstance()->getNowScene();
        // Looks at the page on the scene at the very moment of the call, which makes the order
        // visible. The guide under test is not a TestGuide, but "Next" is, so the cast succeeds
        // only if the guide has already closed and the next page is up.
        const bool nextUp = now && dynamic_cast<TestGuide*>(now->getChildByTag(TutorialManager::kPageTag));
        g_calls.push_back(std::string("detail evolve panel, ") + (nextUp ? "next page up" : "guide still up"));
    }
    void equipPanelPress() override { g_calls.push_back("detail equip panel"); }
    // Only index 0 yields an icon, the one tagged 70. The expected text "detail item 70" thus
    // shows that the guide asked for the first material and passed that icon on.
    IconTouchItem* getEvolvePanelMaterialIcon(int index) override { return index == 0 ? slot : nullptr; }
    void itemPressed(IconTouchItem* item) override { g_calls.push_back("detail item " + tagText(item)); }
    Icon* slot = nullptr;
};

// One page stands in for four screens, since each guide looks only for its own interface; a single
// arrangement then serves the achievement, daily quest, result and option rows.
class RecordingSecondPage : public UILayer,
                            public AchievementGuideTarget,
                            public DailyQuestGuideTarget,
                            public SummonResultGuideTarget,
                            public OptionGuideTarget {
public:
    static RecordingSecondPage* create() { return engine::createAndInit<RecordingSecondPage>(); }
    void getPress(int id) override { g_calls.push_back("claim " + std::to_string(id)); }
    void achievementPress(engine::Ref* sender) override { g_calls.push_back("to achievements " + guideOrNot(sender)); }
    void okPress(engine::Ref* sender) override { g_calls.push_back("results ok " + tagText(sender)); }
    void accountPress(engine::Ref* sender) override { g_calls.push_back("account tab " + guideOrNot(sender)); }
    static std::string guideOrNot(engine::Ref* sender) {
        // A null sender also ends up as "other", because a dynamic_cast of null gives null.
        return dynamic_cast<TutorialTouchLayer*>(sender) ? "guide" : "other";
    }
};

class RecordingDialogTargets : public AlertDialog, public MaterialDetailGuideTarget, public TotalBonusGuideTarget {
public:
    static RecordingDialogTargets* create() { return engine::createAndInit<RecordingDialogTargets>(); }
    void equipPress(engine::Ref*) override { g_calls.push_back("material into slot"); }
    void claimPress(engine::Ref*) override { g_calls.push_back("bonus claim"); }
};

class RecordingBasePage : public UILayer, public MagicLayerGuideTarget, public SummonPageGuideTarget {
public:
    static RecordingBasePage* create() { return engine::createAndInit<RecordingBasePage>(); }
    void summonPress(engine::Node*) override { g_calls.push_back("summon hub button"); }
    void summonFreePress(engine::Ref* sender) override {
        // The sender matters here: the expected text asks for the guide itself, not for null or
        // the pressed button.
        g_calls.push_back(std::string("free draw by ") + (dynamic_cast<TutorialTouchLayer*>(sender) ? "guide" : "?"));
    }
};

}  // namespace

class TutorialGuidesTest : public TutorialScreensFixture {
protected:
    void SetUp() override {
        TutorialScreensFixture::SetUp();
        g_calls.clear();
        // The root class defaults to TestGuide, which is how closedToNext recognises this page.
        pageLayout("Next");
    }

    // The guide's page "Guide" with its button at (240, 160) tagged senderTag,
    // then the plain page "Next" of the same step.
    void showGuide(const std::string& guide, int senderTag, bool continues = true) {
        // A tag of 0 or more selects the handler with the colon, which works with the pressed
        // button; -1 selects the plain one, and the button then gets tag 0. With 2 the layout
        // holds a button tagged 2 that calls "limitPress:".
        const std::string selector = senderTag >= 0 ? "limitPress:" : "limitPress";
        writeLayout(std::string("Guide_") + kUi + ".uilx", R"({ "root": { "class": ")" + guide +
                                                               R"(", "properties": { "size": [480, 320] },
                    "custom": { "animalSortID": { "type": "int", "value": 1 } }, "children": [
            { "class": "Menu", "properties": { "tag": 1 }, "children": [
                { "class": "ImageMenuItem", "properties": { "tag": )" +
                                                               std::to_string(senderTag < 0 ? 0 : senderTag) +
                                                               R"(, "position": [240, 160], "size": [60, 40],
                  "selector": { "name": ")" + selector + R"(", "target": "root" } } } ] } ] } })");
        // The nesting reads branch, step, page: branch 0 has one step, and that step has two
        // pages. With continues true the guide's record asks for the second page after closing;
        // with false the tutorial stops there.
        mainTable(VariantList{VariantList{VariantList{page("Guide", -1, continues), page("Next")}}});
        // Only branch 0 is left unfinished, at step 0, so no other branch competes for the page to
        // be shown.
        loadSteps(finishedBut({{0, 0}}));
        tutorial->resetTutorialManager();
        tutorial->startTutorialPage();
        ASSERT_NE(dynamic_cast<TutorialTouchLayer*>(shown()), nullptr) << guide;
        // Cleared once the guide is up, so layout names found in the log afterwards come from the
        // press and not from showing the guide.
        app.log().clear();
    }
    void press() {
        // Taps the position the layout gave the button, so the press takes the normal touch route;
        // the step after it runs a frame before the test looks at the result.
        app.tap({240, 160});
        app.step();
    }
    // False both when the guide is still up and when nothing is shown, as the cast fails in either
    // case.
    bool closedToNext() const { return dynamic_cast<TestGuide*>(shown()) != nullptr; }
};

TEST_F(TutorialGuidesTest, EveryGuidePressesItsControlOnTheScreenBelowThenCloses) {
    struct Case {
        const char* guide;
        std::function<void(UIScene*)> arrange;  // on the hub
        int senderTag;                          // -1: "limitPress"
        std::vector<std::string> calls;         // or, for openers:
        const char* openedLayout;
    };
    // Returns a function instead of a page, because each row needs a new page on the hub of its
    // own round. Dialogs are added at the dialog height, other pages at 0.
    auto onHub = [](auto make, int tag) {
        return [make, tag](UIScene* hub) {
            auto* page = make();
            page->setupWithScene(hub);
            hub->addChild(page, tag == UI_TAG_DIALOG ? UIScene::kDialogZ : 0, tag);
        };
    };
    auto builder = [](UIScene* hub) {
        auto* made = RecordingBuilder::create();
        hub->addChild(made, 0, UI_TAG_LAYER);
        // Four icons, tagged 50 to 53, so that the rows expecting 51 and 52 find theirs and have
        // neighbours that would reveal a wrong choice.
        fillSorted(made, 4);
    };
    auto list = [](UIScene* hub) {
        auto* made = RecordingList::create();
        hub->addChild(made, 0, UI_TAG_LAYER);
        fillSorted(made, 2);
    };
    // Leaves the hub bare for the openers, which need the place of their screen to be free.
    auto nothing = [](UIScene*) {};
    auto second = onHub([] { return RecordingSecondPage::create(); }, UI_TAG_LAYER);
    auto detail = onHub([] { return RecordingDetail::create(); }, UI_TAG_DIALOG);
    auto dialogs = onHub([] { return RecordingDialogTargets::create(); }, UI_TAG_DIALOG);
    auto basePage = onHub([] { return RecordingBasePage::create(); }, UI_TAG_BASE_LAYER);
    // Openers are proved by a layout name in the log, the others by their exact calls.
    // TutorialSelectFriend has a button tagged 2 and expects 52, the icon at sorted position 2.
    // The last two rows stand over screens able to record, so their empty lists mean that nothing
    // was pressed.
    const Case cases[] = {
        // hub openers
        {"TutorialClickAltar", nothing, -1, {}, "Layer_SummonDiamondLayer"},
        {"TutorialClickBattle", nothing, -1, {}, "Layer_BattleBaseLayer"},
        {"TutorialClickCampaign", nothing, -1, {}, "Layer_BattleLayer_"},
        {"TutorialClickCampfire", nothing, -1, {}, "Layer_ChallengeLayer"},
        {"TutorialClickDailyQuest", nothing, -1, {}, "Layer_DailyQuestLayer"},
        {"TutorialClickGoldLabel", nothing, -1, {}, "Layer_SummonGoldLayer"},
        {"TutorialClickHome", nothing, -1, {}, "Layer_HomeLayer"},
        {"TutorialClickSocial", nothing, -1, {}, "Layer_SocialLayer"},
        {"TutorialClickSystem", nothing, -1, {}, "Layer_SystemLayer"},
        {"TutorialClickWareHouse", nothing, -1, {}, "Layer_WareHouseLayerGeneral"},
        {"TutorialLogIn", nothing, -1, {}, "Dialog_TotalBonus"},
        // team builder, leader picker, list pages
        {"TutorialAddAnimal", builder, -1, {"builder item 51"}, nullptr},
        {"TutorialSelectFriend", builder, 2, {"builder item 52"}, nullptr},
        {"TutorialEnterLevel", builder, -1, {"builder battle null"}, nullptr},
        {"TutorialLeaderIcon", builder, -1, {"builder leader"}, nullptr},
        {"TutorialWareHouse", list, -1, {"list item 50"}, nullptr},
        {"TutorialLevelupOk", list, -1, {"level-up ok"}, nullptr},
        {"TutorialRareUpOK",
         onHub([] { return RecordingDialog::create(); }, UI_TAG_DIALOG),
         -1,
         {"dialog ok null"},
         nullptr},
        // animal and material detail
        {"TutorialClickAttrid", detail, -1, {"detail evolve panel, next page up"}, nullptr},
        {"TutorialClickEquip", detail, -1, {"detail equip panel"}, nullptr},
        {"TutorialClickEvolve", detail, -1, {"detail star-up"}, nullptr},
        {"TutorialClickRune", detail, -1, {"detail item 70"}, nullptr},
        {"TutorialClickUpgrade", detail, -1, {"detail upgrade"}, nullptr},
        {"TutorialRareUp", detail, -1, {"detail rare-up"}, nullptr},
        {"TutorialSkillUp", detail, -1, {"detail skill 0"}, nullptr},
        {"TutorialClickRuneEquip", dialogs, -1, {"material into slot"}, nullptr},
        // summons
        {"TutorialClickGate", basePage, -1, {"summon hub button"}, nullptr},
        {"TutorialClickSummon", basePage, -1, {"free draw by guide"}, nullptr},
        {"TutorialSummonResultOk", second, -1, {"results ok null"}, nullptr},
        // achievements, daily quests, login bonus, options
        {"TutorialCareerGet", second, -1, {"claim 0"}, nullptr},
        {"TutorialDailyQuestGet", second, -1, {"claim 0"}, nullptr},
        {"TutorialClickCareer", second, -1, {"to achievements guide"}, nullptr},
        {"TutorialLogInGet", dialogs, -1, {"bonus claim"}, nullptr},
        {"TutorialClickAccount", second, -1, {"account tab guide"}, nullptr},
        // only close
        {"TutorialGameCenter", detail, -1, {}, nullptr},
        {"TutorialSummonClose", basePage, -1, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide);
        g_calls.clear();
        useHub();
        // The screen has to be in place before the guide is shown and pressed over it.
        c.arrange(hub);
        showGuide(c.guide, c.senderTag);
        press();
        // Compared for openers as well, where the expected list is empty.
        EXPECT_EQ(g_calls, c.calls);
        if (c.openedLayout) EXPECT_TRUE(app.log().contains(c.openedLayout)) << "opener not reached";
        EXPECT_TRUE(closedToNext()) << "closed with its record's continuation";
    }
}

TEST_F(TutorialGuidesTest, BattleGuidesResumeTheBattleAndMakeTheFighterOfTheButtonsTagAct) {
    struct Case {
        const char* guide;
        int senderTag;
        int attacks, rageAttacks;
    };
    // The button's tag names the fighter: 3 attacks once in the first row and uses its rage in the
    // second, while 2 stays idle. The third guide has no fighter to move and only resumes the
    // battle.
    const Case cases[] = {
        {"TutorialAnimalAttack", 3, 1, 0}, {"TutorialAnimalRage", 3, 0, 1}, {"TutorialRagePress", -1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide);
        useBattle();
        RecordingBrain* fighter = world->addFighter(3);
        RecordingBrain* other = world->addFighter(2);
        // Paused beforehand, so finding the battle running afterwards is the guide's doing.
        battle->pauseGame();
        showGuide(c.guide, c.senderTag);
        pressDirectly();
        EXPECT_FALSE(battle->isGamePaused());
        EXPECT_EQ(fighter->attacks, c.attacks);
        // The fighter's own count must agree with the recorded attacks; for the rage row both are
        // 0.
        EXPECT_EQ(fighter->getattackCount(), c.attacks);
        EXPECT_EQ(fighter->rageAttacks, c.rageAttacks);
        EXPECT_EQ(other->attacks + other->rageAttacks, 0);
    }
}

TEST_F(TutorialGuidesTest, TwoQuickPressesActOnceAndCloseOnce) {
    useHub();
    auto* made = RecordingBuilder::create();
    hub->addChild(made, 0, UI_TAG_LAYER);
    // Without continuation, so an empty scene afterwards means closed, and "Next" appearing would
    // mean that one close too many had moved the tutorial on.
    showGuide("TutorialLeaderIcon", -1, false);
    auto* guide = dynamic_cast<TutorialTouchGuide*>(shown());
    ASSERT_NE(guide, nullptr);
    const unsigned index = tutorial->getPageIndex();
    // Both presses come without a frame between them, at a time when the page may still be in the
    // tree; the second has to be refused by the guide itself.
    guide->limitPress(nullptr);
    guide->limitPress(nullptr);
    app.step();
    EXPECT_EQ(g_calls, std::vector<std::string>{"builder leader"});
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(tutorial->getPageIndex(), index) << "closed once: no page shown after it";
}

TEST_F(TutorialGuidesTest, AGuideWhoseScreenIsAbsentOrOfAnotherClassOnlyCloses) {
    struct Case {
        const char* guide;
        int tag;  // what stands there: a plain page, or nothing (-1)
        int senderTag = -1;
    };
    // A tag puts a plain page of the wrong class where the guide looks, and -1 leaves the place
    // empty. Both must end alike: no call, and the page closed.
    const Case cases[] = {{"TutorialAddAnimal", UI_TAG_LAYER},      {"TutorialEnterLevel", -1},
                          {"TutorialClickUpgrade", UI_TAG_DIALOG},  {"TutorialClickAttrid", -1},
                          {"TutorialCareerGet", UI_TAG_LAYER},      {"TutorialLogInGet", UI_TAG_DIALOG},
                          {"TutorialClickGate", UI_TAG_BASE_LAYER}, {"TutorialSelectLeader", -1, 3},
                          {"TutorialStage0", UI_TAG_LAYER},         {"TutorialClickChallengeLevel", UI_TAG_LAYER, 0},
                          {"TutorialCloseCampfire", UI_TAG_LAYER},  {"TutorialClickLevelPadGo", UI_TAG_LAYER},
                          {"TutorialFuseButton", UI_TAG_LAYER},     {"TutorialFuseLabel", UI_TAG_LAYER}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide);
        g_calls.clear();
        useHub();
        if (c.tag >= 0) putOnHub(c.tag);
        showGuide(c.guide, c.senderTag);
        press();
        EXPECT_TRUE(g_calls.empty());
        EXPECT_TRUE(closedToNext());
    }

    useBattle();
    // The button is tagged 4 and no fighter has been added in this battle, so the guide finds none
    // to command and must still close.
    showGuide("TutorialAnimalAttack", 4);  // no fighter at 4
    pressDirectly();
    EXPECT_TRUE(closedToNext());
}

TEST_F(TutorialGuidesTest, TheCampaignGuideWithASecondPageOpenOnlyCloses) {
    useHub();
    // The occupied place is the only difference from this guide's row in the table of openers,
    // where the same press does open the layout.
    putOnHub(UI_TAG_LAYER);
    showGuide("TutorialClickCampaign", -1);
    press();
    EXPECT_FALSE(app.log().contains("Layer_BattleLayer_"));
    EXPECT_TRUE(closedToNext());
}

TEST_F(TutorialGuidesTest, TheLeaderGuideChoosesAVisibleChildAndLeavesThePickerOverAHiddenOne) {
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible);
        g_calls.clear();
        useHub();
        auto* picker = RecordingPicker::create();
        picker->setupWithScene(hub);
        hub->addChild(picker, UIScene::kDialogZ, UI_TAG_DIALOG);
        Icon* choice = Icon::create();
        choice->setVisible(visible);
        // The child carries tag 5, the same as the guide's button below, and that shared tag is
        // how the guide finds it.
        picker->addChild(choice, 0, 5);
        showGuide("TutorialSelectLeader", 5);
        press();
        if (visible) {
            EXPECT_EQ(g_calls, std::vector<std::string>{"picker item 5"});
            // The dialog is still there because the double only records the choice.
            EXPECT_EQ(hub->getChildByTag(UI_TAG_DIALOG), picker);
        } else {
            EXPECT_TRUE(g_calls.empty());
            // The picker has been taken off the hub in this branch, so its pointer is no longer
            // used here.
            EXPECT_EQ(hub->getChildByTag(UI_TAG_DIALOG), nullptr) << "back from the dialog";
        }
        EXPECT_TRUE(closedToNext());
    }
}
