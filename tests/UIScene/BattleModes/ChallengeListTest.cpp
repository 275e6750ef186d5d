// The challenge list: its cells by stage progress, the coming-soon cell and
// the start of a challenge.

#include "Core/Widgets/ContentScrollView.h"
#include "GameModes/ChallengeManager.h"
#include "ModesFixture.h"
#include "UIScene/BattleGroup/ChallengeIconItem.h"
#include "UIScene/BattleGroup/ChallengeLayer.h"

namespace {

class ChallengeListTest : public ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        // Five stages of three levels; the bonus names stage and level.
        engine::VariantList index;
        // The bonus tells which level a cell has read: stage 4 at level 2 gives 100 * 5 + 2 = 502.
        for (int stage = 0; stage < 5; ++stage) {
            engine::VariantList levels;
            for (int level = 0; level < 3; ++level)
                levels.push_back(engine::VariantMap{{"ChallengeConditionClass", "ChallengeConditionAttackCount"},
                                                    {"ChallengeConditionTargetCount", 3},
                                                    {"LevelBonus", 100 * (stage + 1) + level}});
            index.push_back(levels);
        }
        writeTable(ChallengeManager::kIndexTable, index);
        scenes->setBattleSceneFactory([this]() -> engine::Scene* {
            ++battles;
            return engine::Scene::create();
        });
    }
    // Stage 0 done, 1 at level 0, 2 locked, 3 at level 1, 4 at level 2.
    ChallengeLayer* open() {
        // A row begins with the stage and its next level. Levels run from 0 to 2, so level 3 means
        // that stage 0 is done. Stage 2 has no row, which makes it locked.
        ChallengeManager::getInstance()->loadChallengeInfo({engine::VariantList{0, 3, 0}, engine::VariantList{1, 0, 1},
                                                            engine::VariantList{3, 1, 0},
                                                            engine::VariantList{4, 2, 0}});
        auto* page = readScreen<ChallengeLayer>("Layer_ChallengeLayer_iphone5.uilx");
        // When the layout does not give the right page, the set-up is skipped and the caller gets
        // null.
        if (page) page->setupWithScene(hub);
        step();
        // Reading the sounds also empties the list, so later checks hear nothing from the opening.
        sounds();
        return page;
    }
    // A cell's tag is its stage number, and the coming-soon cell takes the number after the last
    // stage.
    static ChallengeIconItem* cell(ChallengeLayer* page, int tag) {
        return dynamic_cast<ChallengeIconItem*>(page->getStageList()->getItemByTag(tag));
    }
    int battles = 0;
};

// The progress counts from one: level 0 reads "1 / 3" and level 2 reads "3 / 3". A locked stage
// shows the figures of its first level, while a finished one has no next level and shows zeros.
TEST_F(ChallengeListTest, CellsShowProgressAndBonusByTheStagesState) {
    ChallengeLayer* page = open();
    ASSERT_NE(page, nullptr);
    struct Case {
        int stage;
        const char* timeline;
        const char* progress;
        const char* bonus;
        bool touchable;
    };
    for (const Case& c :
         {Case{0, "arrange_complete", "0 / 0", "0", false}, Case{1, "arrange_normal", "1 / 3", "200", true},
          Case{2, "arrange_lock", "1 / 3", "300", false}, Case{4, "arrange_normal", "3 / 3", "502", true}}) {
        ChallengeIconItem* item = cell(page, c.stage);
        ASSERT_NE(item, nullptr) << c.stage;
        EXPECT_EQ(lastTimeline(item), c.timeline) << c.stage;
        EXPECT_EQ(text(item, 0), c.progress) << c.stage;
        EXPECT_EQ(text(item, 1), c.bonus) << c.stage;
        EXPECT_EQ(item->getTouchable(), c.touchable) << c.stage;
    }
}

// The list adds one cell past the table's stages. It stands for no stage, so it must have neither
// a press target nor touch, as a press would ask for stage 5, which does not exist.
TEST_F(ChallengeListTest, FiveStagesGiveSixCellsTheLastComingSoonWithoutPressTarget) {
    ChallengeLayer* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getStageList()->getContainer()->getChildrenCount(), 6u);
    ChallengeIconItem* last = cell(page, 5);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(lastTimeline(last), "arrange_coming_soon");
    EXPECT_EQ(last->getPressDelegate(), nullptr);
    EXPECT_FALSE(last->getTouchable());
    EXPECT_EQ(cell(page, 1)->getPressDelegate(), page);
}

// The taps go through the app at the centre of the cell. Calling pressItem directly would bypass
// the touch check that is tested here.
TEST_F(ChallengeListTest, LockedAndCompletedCellsTakeNoTouch) {
    ChallengeLayer* page = open();
    for (int stage : {0, 2}) {
        ChallengeIconItem* item = cell(page, stage);
        const engine::Size size = item->getContentSize();
        const engine::Vec2 centre = item->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        app.tap(centre);
        step();
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(sounds().empty());
}

// Stale state from an earlier run is put in first, a running flag and one loot item, and the press
// has to clear both before a new challenge is asked for.
TEST_F(ChallengeListTest, PressingAStageResetsTheRecordAndAsksForItsNextLevelWithoutTeamOrFriend) {
    ChallengeLayer* page = open();
    ChallengeManager* challenges = ChallengeManager::getInstance();
    challenges->setIsRuningChallenge(true);
    challenges->addLootItem(3);
    page->pressItem(4);
    EXPECT_FALSE(challenges->getIsRuningChallenge());
    // The two counts are added up, so the check holds whichever of them the item had gone into.
    EXPECT_EQ(challenges->getLevelLootChestCount() + challenges->getLevelLootGoldCount(), 0);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, static_cast<uint32_t>(MSG_ENTER_STAGE));
    // The stage id is the stage times 100 plus the next level, so stage 4 at level 2 gives 402.
    // Partner and team are sent as -1 because a challenge uses neither.
    EXPECT_EQ(requests[0].second, (engine::VariantMap{{"stageid", 402}, {"partner", -1}, {"teamid", -1}, {"type", 5}}));
    EXPECT_EQ(page->getSelectedStage(), 4);
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk}));
}

// Runs the whole way from a real tap to the battle scene. The reply brings the loot lists and the
// new energy, and the battle may start once they are stored.
TEST_F(ChallengeListTest, TheEntryReplyFillsTheRecordAndStartsTheBattle) {
    ChallengeLayer* page = open();
    const engine::Size size = cell(page, 1)->getContentSize();
    app.tap(cell(page, 1)->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    step();
    ASSERT_EQ(sentIds(), (std::vector<uint32_t>{MSG_ENTER_STAGE}));
    // The bonus list is left empty on purpose: it must still keep its place, or the boss list
    // would move up by one.
    reply(MSG_ENTER_STAGE, {{"normallist", engine::VariantList{engine::VariantList{4, 1}}},
                            {"bounslist", engine::VariantList{}},
                            {"bosslist", engine::VariantList{engine::VariantList{7, 2}}},
                            {"energy", 12},
                            {"energytime", 90}});
    step();
    ChallengeManager* challenges = ChallengeManager::getInstance();
    EXPECT_TRUE(challenges->getIsRuningChallenge());
    EXPECT_EQ(challenges->currentStageID, 1);
    EXPECT_EQ(challenges->currentLevelID, 0);
    EXPECT_EQ(player()->getPlayerEnergy(), 12);
    EXPECT_EQ(player()->getPlayerEnergyTime(), 90);
    EXPECT_EQ(battles, 1);
    // Slots are normal 0, bonus 1, boss 2. The answer 7 is the first number of the boss pair.
    EXPECT_EQ(challenges->selectLootItem(2), 7) << "the boss slot is the third";
}

// An error reply takes the fatal path in place of the normal one, so neither the running flag nor
// the battle scene may follow from it.
TEST_F(ChallengeListTest, AnErrnoEntryReplyStartsNoBattle) {
    ChallengeLayer* page = open();
    page->pressItem(1);
    // Reads and drops the entry request, which is not the subject of this test.
    sent();
    reply(MSG_ENTER_STAGE, {{"errno", 9}});
    step();
    EXPECT_EQ(battles, 0);
    EXPECT_EQ(fatalErrors(), 1);
    EXPECT_FALSE(ChallengeManager::getInstance()->getIsRuningChallenge());
}

TEST_F(ChallengeListTest, CloseGoesHome) {
    ChallengeLayer* page = open();
    page->closePress(nullptr);
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"home"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kCancel}));
}

}  // namespace
