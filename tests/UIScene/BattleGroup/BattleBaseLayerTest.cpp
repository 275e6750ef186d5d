// The battle hub: its features open by player level, with their lock, "new"
// and event marks, and it reports the explore step once.

#include "Core/Widgets/MenuItemColorButton.h"
#include "HubScreenFixture.h"
#include "UIScene/BattleGroup/BattleBaseLayer.h"

using namespace hubtest;

namespace {

// Opens the hub through the scene, as the game does, and reads its buttons and marks by tag.
// Player level and tutorial steps come from status(), which has to run before the hub is opened.
class BattleBaseLayerTest : public HubScreenTest {
protected:
    // Reports a missing hub and returns null. An ASSERT can't be used in a function that returns a
    // value, so the callers that go on to use the hub assert on it themselves.
    BattleBaseLayer* openHub() {
        scene->showBattleBaseLayer();
        auto* hub = dynamic_cast<BattleBaseLayer*>(scene->getChildByTag(UI_TAG_BASE_LAYER));
        EXPECT_NE(hub, nullptr);
        return hub;
    }
    // A child that is absent or not a MenuItemColorButton counts as disabled, so the checks for an
    // enabled button also prove its type.
    static bool enabled(BattleBaseLayer* hub, int child) {
        auto* button =
            dynamic_cast<MenuItemColorButton*>(hub->getChildByTag(BattleBaseLayer::kMenuTag)->getChildByTag(child));
        return button && button->isEnabled();
    }
    static bool shown(BattleBaseLayer* hub, int tag) { return hub->getChildByTag(tag)->isVisible(); }
};

}  // namespace

TEST_F(BattleBaseLayerTest, EachFeatureOpensFromItsLevelWithItsLockAndNewMarks) {
    struct Case {
        int level;
        bool market, material, rift;
    };
    // Levels are 0-based: the market from 9, material stages from 13, the rift from 29.
    const Case cases[] = {{8, false, false, false}, {9, true, false, false}, {12, true, false, false},
                          {13, true, true, false},  {28, true, true, false}, {29, true, true, true}};
    // The levels come in pairs on both sides of a limit: 8 and 9, 12 and 13, 28 and 29. A
    // comparison that is off by one therefore fails in one of them. A hub is opened anew for each
    // level.
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Entry 6 is the explore step; at 1 it keeps the hub from reporting that step, which has a
        // test of its own below.
        status({{"tutorialsteplist", VariantList{0, 0, 0, 0, 0, 0, 1}}}, c.level);
        BattleBaseLayer* hub = openHub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(enabled(hub, BattleBaseLayer::kMarketButton), c.market);
        EXPECT_EQ(enabled(hub, BattleBaseLayer::kMaterialButton), c.material);
        EXPECT_EQ(enabled(hub, BattleBaseLayer::kRiftButton), c.rift);
        EXPECT_EQ(shown(hub, BattleBaseLayer::kMarketLockTag), !c.market);
        EXPECT_EQ(shown(hub, BattleBaseLayer::kMaterialLockTag), !c.material);
        EXPECT_EQ(shown(hub, BattleBaseLayer::kRiftLockTag), !c.rift);
        // Every feature step is 0: an open feature is new.
        EXPECT_EQ(shown(hub, BattleBaseLayer::kMarketNewTag), c.market);
        EXPECT_EQ(shown(hub, BattleBaseLayer::kMaterialNewTag), c.material);
        EXPECT_EQ(shown(hub, BattleBaseLayer::kRiftNewTag), c.rift);
    }
}

TEST_F(BattleBaseLayerTest, TheMarksFollowThePlayerStateEveryFrameAndBadgesStayHiddenWhileLocked) {
    // Market and level events running (event times 1 and 1).
    status({{"eventtime", VariantList{60, 60, 0, 0}}, {"tutorialsteplist", VariantList{0, 0, 1, 0, 1, 0, 1}}}, 12);
    BattleBaseLayer* hub = openHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(shown(hub, BattleBaseLayer::kMaterialEventTag)) << "material stages still locked";
    EXPECT_TRUE(shown(hub, BattleBaseLayer::kMarketEventTag));
    EXPECT_FALSE(shown(hub, BattleBaseLayer::kMarketNewTag)) << "the market was visited";

    // Enough experience to leave level 12. The hub is not opened again: a single frame has to
    // bring its buttons and marks up to date.
    PlayerManager::getInstance()->addPlayerExp(100);
    app.step();
    EXPECT_TRUE(enabled(hub, BattleBaseLayer::kMaterialButton)) << "a level-up opens the feature at once";
    EXPECT_TRUE(shown(hub, BattleBaseLayer::kMaterialEventTag));
    EXPECT_FALSE(shown(hub, BattleBaseLayer::kMaterialNewTag)) << "material step 1";
    EXPECT_FALSE(shown(hub, BattleBaseLayer::kMaterialLockTag));
}

TEST_F(BattleBaseLayerTest, TheExploreStepIsReportedOnlyBelowStepOneAndTheAnswerStored) {
    // Entry 6 is already 1, so opening the hub must send nothing.
    status({{"tutorialsteplist", VariantList{0, 0, 0, 0, 0, 0, 1}}});
    openHub();
    EXPECT_TRUE(sent(MSG_TUTORIAL_STEP).empty());

    status({{"tutorialsteplist", VariantList{0, 0, 0, 0, 0, 0, 0}}});
    BattleBaseLayer* hub = openHub();
    ASSERT_NE(hub, nullptr);
    // Comparing the whole list also shows that the step went out once. The type 6 is the position
    // of the explore step in the step list.
    EXPECT_EQ(sent(MSG_TUTORIAL_STEP), (std::vector<std::string>{R"({"tutorialsteptype":6})"}));
    EXPECT_EQ(hub->getNetState(), NET_LAYER_WAITING);

    // The answer is queued after the request and taken up in the next frame; until then the hub
    // stays in the waiting state.
    queueReply(MSG_TUTORIAL_STEP, R"({"tutorialstep":1})");
    app.step();
    EXPECT_EQ(hub->getNetState(), NET_LAYER_IDLE);
    EXPECT_EQ(PlayerManager::getInstance()->getExploreTutorialStep(), 1);
}
