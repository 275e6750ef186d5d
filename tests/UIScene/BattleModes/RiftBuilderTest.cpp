// The rift team builder: fallen and low-level animals, the hit point bars,
// the save on leaving and the rift start.

#include "Core/Widgets/ClipBar.h"
#include "GameModes/RiftManager.h"
#include "ModesFixture.h"
#include "UIScene/BattleGroup/TeamLayer/RiftTeamItem.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderRiftLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamLayerModule.h"
#include "UIScene/BattleGroup/TeamLayer/TeamScroll.h"
#include "UIScene/UIScene.h"

namespace {

// Runs the rift team builder inside a real UIScene while the fixture answers its messages. SetUp
// lays down the animals, the saved teams and the stored hit points before the builder exists,
// because the page sorts out its members as it opens. The tests then press cells or page buttons
// and compare the page's member list, the player's group and the requests that went out. sent()
// and sounds() hand over what has gathered since their last call, so a bare call throws earlier
// traffic away.
class RiftBuilderTest : public ModesTest {
protected:
    // 501 fallen, 502 below the rift level, 503 and 504 fit, 505 has no
    // stored hit points.
    void SetUp() override {
        ModesTest::SetUp();
        TeamLayerModule::registerLoaders();
        BattleModesModule::registerLoaders();
        const engine::VariantList& levels =
            DataManager::getInstance()->getArrayByFileName(PlayerManager::kAnimalExpTable);
        // The table must be long enough for the two reads below, which index it by the rift level.
        ASSERT_GT(levels.size(), 20u);
        // The entry at the minimum level is the exp that just reaches it, and the entry before
        // falls short. The two level assertions after loadPlayer check this against the player's
        // own level calculation.
        fitExp = levels[RiftManager::kMinRiftLevel].asInt();
        lowExp = levels[RiftManager::kMinRiftLevel - 1].asInt();
        // List indexes 0 to 4 hold unique IDs 501 to 505. The third team is the rift's: three
        // members, one free slot and no leader in the lead list.
        loadPlayer(
            2,
            {{"petlist", engine::VariantList{animal(0, 501, fitExp), animal(1, 502, lowExp), animal(2, 503, fitExp),
                                             animal(3, 504, fitExp), animal(1, 505, fitExp)}},
             {"teamlist", engine::VariantList{engine::VariantList{-1, -1, -1, -1}, engine::VariantList{-1, -1, -1, -1},
                                              engine::VariantList{501, 502, 503, -1}}},
             {"leadlist", engine::VariantList{-1, -1, -1}}});
        ASSERT_GE(player()->getAnimalLevelByListID(2), RiftManager::kMinRiftLevel);
        ASSERT_LT(player()->getAnimalLevelByListID(1), RiftManager::kMinRiftLevel);
        // Pairs of unique ID and hit points. 501 has 0 and so counts as fallen.
        RiftManager::getInstance()->loadTeamRiftInfo(
            {{"list", engine::VariantList{engine::VariantList{501, 0}, engine::VariantList{502, 80},
                                          engine::VariantList{503, 45}, engine::VariantList{504, 100}}}});
        // An empty scene takes the place of a battle, and the counter shows how often one was
        // asked for.
        scenes->setBattleSceneFactory([this]() -> engine::Scene* {
            ++battles;
            return engine::Scene::create();
        });
        uiHub = UIScene::create();
        scenes->changeScene(uiHub);
        step();
        // Drops the requests and sounds of building the hub, so the tests see what they cause
        // themselves.
        sent();
        sounds();
    }
    // A row of 17 values: exp at index 1 and the unique ID last, at index 16.
    static engine::VariantList animal(int id, int uniqueID, int exp) {
        return engine::VariantList{id, exp, 0, 0, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, uniqueID};
    }
    // Gives null when the layer under that tag is not a rift builder, so callers assert on it
    // before use.
    TeamBuilderRiftLayer* openBuilder() {
        uiHub->showTeamBuildRiftLayer();
        step();
        return dynamic_cast<TeamBuilderRiftLayer*>(uiHub->getChildByTag(UI_TAG_LAYER));
    }
    static RiftTeamItem* listCell(TeamBuilderRiftLayer* page, int listIndex) {
        return dynamic_cast<RiftTeamItem*>(page->getTeamScroll()->getItemByTag(listIndex));
    }
    // Works the rate back out of the content's position. With an offset of 10 and a travel of 200,
    // a content at x = 100 gives (100 - 10) / 200 = 0.45.
    static float barRate(RiftTeamItem* cell) {
        ClipBar* bar = cell->getAnimHpBar();
        return (bar->getContentSp()->getPositionX() - bar->getContentOffsetX()) / bar->getMaxContentOffset();
    }

    UIScene* uiHub = nullptr;
    int fitExp = 0;
    int lowExp = 0;
    int battles = 0;
};

TEST_F(RiftBuilderTest, FallenAndLowLevelMembersAreGoneAtOpeningAndLeavingSavesWithoutALeader) {
    TeamBuilderRiftLayer* page = openBuilder();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getMembersDropped());
    // 501 is fallen and 502 is too low, so both go, and 503 moves up from the third slot to the
    // first. The player's own group has changed as well, before the page is left.
    EXPECT_EQ(page->getMemberList(), (engine::VariantList{503, -1, -1, -1}));
    EXPECT_EQ(player()->getGroupList(2), (engine::VariantList{503, -1, -1, -1}));
    EXPECT_LT(page->getLeader(), 0);
    EXPECT_TRUE(page->needSendTeamInfo()) << "no leader, but members were dropped";
    page->backPress(nullptr);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, static_cast<uint32_t>(MSG_SAVE_TEAM));
    // The type is the index of the rift team, the same 2 that getGroupList takes above.
    EXPECT_EQ(requests[0].second.at("type").asInt(), 2);
}

TEST_F(RiftBuilderTest, ListCellsShowTheirRiftStateAndHitPoints) {
    TeamBuilderRiftLayer* page = openBuilder();
    ASSERT_NE(page, nullptr);
    struct Case {
        int listIndex;
        const char* timeline;
        float rate;
    };
    // The rate is the stored hit points over 100, so 80 gives 0.8, also for the low-level animal.
    // The last case is 505, which has no stored value and shows a full bar.
    for (const Case& c :
         {Case{0, "arrange_dead", 0.0f}, Case{1, "arrange_low_level", 0.8f}, Case{2, "arrange_inTeam", 0.45f},
          Case{3, "arrange_normal", 1.0f}, Case{4, "arrange_normal", 1.0f}}) {
        RiftTeamItem* cell = listCell(page, c.listIndex);
        ASSERT_NE(cell, nullptr) << c.listIndex;
        EXPECT_EQ(lastTimeline(cell), c.timeline) << c.listIndex;
        EXPECT_NEAR(barRate(cell), c.rate, 1e-4) << c.listIndex;
    }
    EXPECT_TRUE(listCell(page, 0)->getIsDead());
    EXPECT_TRUE(listCell(page, 1)->getIsLowLevel());
    EXPECT_EQ(RiftManager::getInstance()->getPlayerAnimalHpByUniqueID(505), 100) << "recorded full";
}

TEST_F(RiftBuilderTest, FallenAndLowLevelCellsSoundButAreNotAdded) {
    TeamBuilderRiftLayer* page = openBuilder();
    step(20);
    sounds();
    // A refused press returns false but still plays the ok sound, which is why two sounds are
    // expected while the team stays as it was.
    EXPECT_FALSE(listCell(page, 0)->itemPress());
    EXPECT_FALSE(listCell(page, 1)->itemPress());
    EXPECT_EQ(page->getMemberList(), (engine::VariantList{503, -1, -1, -1}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk, kOk}));
    page->itemPressed(listCell(page, 3));
    // 504 takes the first free slot, behind 503.
    EXPECT_EQ(page->getMemberList(), (engine::VariantList{503, 504, -1, -1}));
}

TEST_F(RiftBuilderTest, TheBattleSavesTheTeamThenStartsTheRiftWithItsLoot) {
    TeamBuilderRiftLayer* page = openBuilder();
    step(20);
    page->itemPressed(listCell(page, 3));
    step(20);
    page->itemPressed(listCell(page, 4));
    step(20);
    // Clears whatever was sent before the battle press, so the save is the one request seen next.
    sent();
    page->battlePress(nullptr);
    // The rift is not entered yet: that request goes out once the save has been answered.
    EXPECT_EQ(sentIds(), (std::vector<uint32_t>{MSG_SAVE_TEAM}));
    reply(MSG_SAVE_TEAM, {});
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, static_cast<uint32_t>(MSG_ENTER_RIFT));
    EXPECT_TRUE(requests[0].second.empty());
    reply(MSG_ENTER_RIFT, {{"riftloot", engine::VariantList{engine::VariantList{3, 2}}}});
    step();
    RiftManager* rift = RiftManager::getInstance();
    EXPECT_TRUE(rift->getIsRuningRift());
    // The loot list holds one row, {3, 2}, and the count is of rows, not of the values in them.
    EXPECT_EQ(rift->getRiftLootCount(), 1);
    EXPECT_EQ(battles, 1);
}

TEST_F(RiftBuilderTest, AResetShowsEveryBarFullAgain) {
    // The reset has to come before the opening, since the builder drops fallen members as it
    // opens.
    RiftManager::getInstance()->resetTeamRiftInfo();
    TeamBuilderRiftLayer* page = openBuilder();
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(barRate(listCell(page, i)), 1.0f, 1e-4) << i;
    EXPECT_FALSE(listCell(page, 0)->getIsDead());
    // 501 keeps its place now that it has hit points again. 502 is still below the rift level,
    // which a reset does not change, so 503 closes the gap behind 501.
    EXPECT_EQ(page->getMemberList(), (engine::VariantList{501, 503, -1, -1})) << "the fallen animal stands again";
}

}  // namespace
