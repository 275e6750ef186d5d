// The material and event list: its two requests in order, its tabs, its
// rows' states and touches, and the event countdown.

#include "Core/Widgets/WareHouseScroll.h"
#include "ModesFixture.h"
#include "UIScene/BattleGroup/MaterialStageLayer.h"
#include "UIScene/BattleGroup/MaterialStagePad.h"
#include "engine/ui/MenuItem.h"

namespace {

// Opens the list at any tab and plays the server's two replies by hand, so that a test can stop
// between them. Rows are then read from the scroll and tapped at their centres.
class MaterialStageTest : public ModesTest {
protected:
    // Leaves the page waiting for its first reply, with no rows yet.
    MaterialStageLayer* open(int tab = 0) {
        auto* page = readScreen<MaterialStageLayer>("Layer_MaterialStageLayer_iphone5.uilx");
        if (page) page->setupWithScene(hub, tab);
        step();
        return page;
    }
    // Both replies: attempts per kind, then the event state.
    MaterialStageLayer* openAnswered(engine::VariantList attempts = {1, 1, 1, 1, 1, 1}, int eventStage = -1,
                                     float countdown = 0.0f, int eventAttempts = 1, int tab = 0) {
        MaterialStageLayer* page = open(tab);
        // The order matters: the page asks for the event state only after the attempts have
        // arrived. The default arguments give one attempt to each of the six kinds and no running
        // event.
        reply(MSG_MATERIAL_STAGE_LIST, {{"list", attempts}, {"remark", "MATERIAL_REMARK"}});
        reply(MSG_MATERIAL_STAGE_STATE,
              {{"stageid", eventStage}, {"cd", countdown}, {"challengetimes", eventAttempts}});
        // Both reads empty their lists, so a test sees just what its own actions send and play.
        sent();
        sounds();
        return page;
    }
    // Collects rows by tags from 0 up to the first gap. Before both replies, or without a page,
    // the result is empty.
    static std::vector<MaterialStagePad*> rows(MaterialStageLayer* page) {
        std::vector<MaterialStagePad*> all;
        for (int tag = 0; page && page->getScroll(); ++tag) {
            auto* pad = dynamic_cast<MaterialStagePad*>(page->getScroll()->getItemByTag(tag));
            if (!pad) break;
            all.push_back(pad);
        }
        return all;
    }
    void tapRow(MaterialStagePad* pad) {
        const engine::Size size = pad->getContentSize();
        app.tap(pad->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        step();
    }
    // Gives null when the menu is missing, not when the tab is hidden; the tab stays in the menu
    // and is merely made invisible.
    static engine::Node* eventTab(MaterialStageLayer* page) {
        return page->getChildByTag(10) ? page->getChildByTag(10)->getChildByTag(MaterialStageLayer::kEventTab)
                                       : nullptr;
    }
};

// The two requests go out one after the other. After the first reply there must be a second
// request but still no rows, since a row's state may need both answers. The tab asked for at the
// start, 2, has to survive the wait.
TEST_F(MaterialStageTest, TheListAsksForAttemptsThenTheEventStateAndBuildsRowsOnlyAfterBoth) {
    MaterialStageLayer* page = open(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sentIds(), (std::vector<uint32_t>{MSG_MATERIAL_STAGE_LIST}));
    reply(MSG_MATERIAL_STAGE_LIST, {{"list", engine::VariantList{1, 1, 1, 1, 1, 1}}, {"remark", "R"}});
    EXPECT_TRUE(rows(page).empty());
    EXPECT_EQ(sentIds(), (std::vector<uint32_t>{MSG_MATERIAL_STAGE_STATE}));
    reply(MSG_MATERIAL_STAGE_STATE, {{"stageid", -1}, {"cd", 0}, {"challengetimes", 0}});
    EXPECT_EQ(rows(page).size(), 3u);
    EXPECT_EQ(page->getCurrentTab(), 2);
    EXPECT_TRUE(page->getChildByTag(4)->isVisible()) << "the rune node on a rune tab";
    EXPECT_TRUE(sent().empty());
}

// The change comes at level 19, although the timeline's name says 20. Levels 18 and 19 test both
// sides of that limit.
TEST_F(MaterialStageTest, TheLevelTwentyLockShowsBelowLevelNineteen) {
    for (auto [level, timeline] : {std::pair{18, "arrange_lock_20"}, std::pair{19, "arrange_normal"}}) {
        loadPlayer(level);
        MaterialStageLayer* page = open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(lastTimeline(page), timeline) << level;
        // Takes the page out and drops its request, so the next level starts with a fresh page and
        // an empty list.
        page->removeFromParent();
        sent();
    }
}

// A running event is not enough: its number must also be a row of the event table. Stage 5 covers
// a server that names an event the table does not have.
TEST_F(MaterialStageTest, TheEventTabShowsOnlyWhileAnEventStageOfTheTableRuns) {
    // 0 is the table's one event; -1 none; 5 no row of the table.
    for (auto [stage, shown] : {std::pair{0, true}, std::pair{-1, false}, std::pair{5, false}}) {
        MaterialStageLayer* page = openAnswered({1, 1, 1, 1, 1, 1}, stage);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(eventTab(page)->isVisible(), shown) << stage;
        EXPECT_FALSE(page->getChildByTag(10)->getChildByTag(101)->isVisible());
        page->removeFromParent();
    }
}

// Two reasons close a row: no attempts left for the kind, or a level above the player's. When both
// apply, as for the third gold row, the lock wins over the cooldown.
TEST_F(MaterialStageTest, RowsAreCoolWithoutAttemptsAndLockedAboveThePlayersLevelAndOnlyOpenRowsTakeTouches) {
    // Level 25: the third level of each kind needs 30.
    MaterialStageLayer* page = openAnswered({0, 2, 2, 2, 2, 2});
    std::vector<MaterialStagePad*> gold = rows(page);
    ASSERT_EQ(gold.size(), 3u);
    EXPECT_EQ(gold[0]->getPadState(), PAD_STATE_COOL);
    EXPECT_EQ(gold[1]->getPadState(), PAD_STATE_COOL);
    EXPECT_EQ(gold[2]->getPadState(), PAD_STATE_LOCK);
    EXPECT_EQ(lastTimeline(gold[0]), "arrange_cool");
    EXPECT_EQ(lastTimeline(gold[2]), "arrange_lock");
    // Taps every row, cooling and locked alike, and none may open a stage.
    for (MaterialStagePad* pad : gold) tapRow(pad);
    EXPECT_TRUE(hub->calls.empty());

    page->setupLayerWithTagID(1);
    // The rows are fetched again because a change of tab builds the list anew, and the gold rows
    // belong to the old one.
    std::vector<MaterialStagePad*> feat = rows(page);
    ASSERT_EQ(feat.size(), 3u);
    EXPECT_EQ(feat[1]->getPadState(), PAD_STATE_NORMAL);
    EXPECT_EQ(lastTimeline(feat[1]), "arrange_normal");
    EXPECT_EQ(feat[2]->getPadState(), PAD_STATE_LOCK);
    tapRow(feat[1]);
    // The numbers are the kind and the row, so the second row of kind 1 opens "1 1".
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"material stage 1 1"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk}));
}

// Event rows need their own call, as the stage comes from the server's reply and the row gives the
// level. The player is put at level 30 beforehand, and two attempts remain.
TEST_F(MaterialStageTest, EventRowsOpenTheEventStageOfTheirRow) {
    loadPlayer(30);
    MaterialStageLayer* page = openAnswered({1, 1, 1, 1, 1, 1}, 0, 10.0f, 2, MaterialStageLayer::kEventTab);
    std::vector<MaterialStagePad*> event = rows(page);
    ASSERT_EQ(event.size(), 2u);
    EXPECT_TRUE(event[0]->getIsEventStage());
    EXPECT_TRUE(page->getChildByTag(3)->isVisible());
    tapRow(event[1]);
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"event stage 0 1"}));
}

// 3725 seconds are 3600 + 2 * 60 + 5, shown as 01:02:05. The extra half second leaves room for the
// time the first frame has already taken off.
TEST_F(MaterialStageTest, TheCountdownShowsHoursMinutesSecondsAndStopsAtZero) {
    MaterialStageLayer* page = openAnswered({1, 1, 1, 1, 1, 1}, 0, 3725.5f, 1, MaterialStageLayer::kEventTab);
    // The state reply's own frame has counted down once already.
    page->updateMateialSL(0.0f);
    EXPECT_EQ(text(page, 3), "01:02:05");
    // The first step leaves about 1725 seconds, the second would go below zero and must stop
    // there, and the third shows that it stays at zero.
    for (int i = 0; i < 3; ++i) page->updateMateialSL(2000.0f);
    EXPECT_EQ(page->getEventCountdown(), 0.0f);
    EXPECT_EQ(text(page, 3), "00:00:00");
}

// A tab change uses the replies already received and sends nothing. The current tab's button is
// disabled, and the one left behind becomes usable again.
TEST_F(MaterialStageTest, OtherTabsRebuildFromTheStoredRepliesAndTheCurrentTabIsDisabled) {
    MaterialStageLayer* page = openAnswered({1, 1, 1, 1, 1, 1});
    engine::Node* menu = page->getChildByTag(10);
    auto* feat = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(1));
    ASSERT_NE(feat, nullptr);
    EXPECT_TRUE(feat->isEnabled());
    // The page learns the tab from the pressed item, so the real menu item is passed in.
    page->tagPress(feat);
    step();
    EXPECT_EQ(page->getCurrentTab(), 1);
    EXPECT_FALSE(feat->isEnabled());
    EXPECT_TRUE(dynamic_cast<engine::MenuItem*>(menu->getChildByTag(0))->isEnabled());
    EXPECT_EQ(rows(page).size(), 3u);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk}));
}

// Two counts cover kinds 0 and 1. Kind 4 lies past the end of the list and must read as 0, which
// makes its rows cool down instead of reading out of range.
TEST_F(MaterialStageTest, AShortAttemptListGivesTheMissingKindsNoAttempt) {
    MaterialStageLayer* page = openAnswered({3, 3});
    EXPECT_EQ(page->attemptsOfKind(1), 3);
    EXPECT_EQ(page->attemptsOfKind(4), 0);
    page->setupLayerWithTagID(4);
    EXPECT_EQ(rows(page)[0]->getPadState(), PAD_STATE_COOL);
}

// The tutorial step decides: the first page starts the tutorial, and with the step at 1 a second
// page does not.
TEST_F(MaterialStageTest, TheMaterialTutorialStartsOnlyBeforeItsFirstStep) {
    openAnswered();
    EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"material tutorial"}));
    tutorial.calls.clear();
    player()->setMaterialTutorialStep(1);
    openAnswered();
    EXPECT_TRUE(tutorial.calls.empty());
}

// The error stops the chain after the first reply: no event request, no rows, and the state stays
// at received instead of going back to idle.
TEST_F(MaterialStageTest, AnErrnoReplyGoesToTheFatalPathAndAsksNothingMore) {
    MaterialStageLayer* page = open();
    EXPECT_EQ(sentIds(), (std::vector<uint32_t>{MSG_MATERIAL_STAGE_LIST}));
    reply(MSG_MATERIAL_STAGE_LIST, {{"errno", 1301}});
    EXPECT_EQ(fatalErrors(), 1);
    EXPECT_TRUE(rows(page).empty());
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(page->getNetState(), NET_LAYER_RECEIVED);
}

TEST_F(MaterialStageTest, CloseGoesBackToTheBattleHub) {
    MaterialStageLayer* page = openAnswered();
    page->closePress(nullptr);
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"battle hub"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kCancel}));
}

}  // namespace
