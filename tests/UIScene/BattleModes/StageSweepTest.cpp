// The stage pop-up's sweeps and elite-attempt button.

#include "ModesFixture.h"
#include "UIScene/BattleGroup/StageLayer.h"
#include "UIScene/UISceneModule.h"

namespace {

// Tests the stage pop-up's sweeps of one, three and ten runs and its attempt button. A sweep press
// checks what the player has, then either sends one MSG_RAID or asks the hub for the dialog that
// explains what is short. The reply updates the player and opens the sweep page, which SetUp
// replaces with a factory that writes down its arguments. open() gives the player cards and energy
// after the page is up, because the energy is counted in runs of that page's cost.
class StageSweepTest : public ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        UISceneModule::registerLoaders();
        scenes->setRaidResultSceneFactory([this](const engine::VariantList& runs, int type, int key) -> engine::Scene* {
            // Number of runs, stage type and stage key, so "3 1 10100" is three runs of the elite
            // stage 10100.
            raidScenes.push_back(std::to_string(runs.size()) + " " + std::to_string(type) + " " + std::to_string(key));
            return engine::Scene::create();
        });
    }
    // World 1, stage 1, level 0 of that kind; its opening request answered.
    StageLayer* open(StageType type, int cards, int energyRuns, int eliteAttempts = 3) {
        auto* page = readScreen<StageLayer>("Layer_StageLayer_iphone5.uilx");
        if (!page) return nullptr;
        page->setupWithScene(hub, 1, 1, 0, type);
        step();
        // An elite stage asks for its attempts when it opens. A normal one gets no such reply.
        if (type == STAGE_TYPE_ELITE)
            reply(MSG_CHALLENGE_TIMES, {{"challengetimes", engine::VariantList{eliteAttempts}}});
        sent();
        sounds();
        hub->calls.clear();
        // With a cost of zero every energyRuns would give the same energy, and the energy tests
        // would prove nothing.
        EXPECT_GT(page->getEnergyCost(), 0);
        player()->setRaidCard(cards);
        player()->setPlayerEnergy(energyRuns * page->getEnergyCost());
        return page;
    }
    std::vector<std::string> raidScenes;
};

TEST_F(StageSweepTest, ThreeCardsSweepThreeRunsAndTenRunsAskForTheMissingCards) {
    StageLayer* page = open(STAGE_TYPE_NORMAL, 3, 10);
    ASSERT_NE(page, nullptr);
    page->raid3Press(nullptr);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, static_cast<uint32_t>(MSG_RAID));
    // World 1, stage 1, level 0 becomes the key 10100.
    EXPECT_EQ(requests[0].second, (engine::VariantMap{{"stageid", 10100}, {"raid", 3}, {"type", 0}}));
    EXPECT_TRUE(sounds().empty());
    page->raid10Press(nullptr);
    EXPECT_TRUE(sent().empty()) << "one request at a time";
    // Ends the wait by hand in place of a reply. The next press then gets as far as the card
    // check, where ten runs meet three cards.
    page->setNetState(NET_LAYER_IDLE);
    page->raid10Press(nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"lack cards 10 10100 0"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk}));
}

TEST_F(StageSweepTest, AnEliteStageChecksAttemptsForOneAndThreeRunsButNotForTen) {
    StageLayer* page = open(STAGE_TYPE_ELITE, 10, 10, 2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getEliteAttempts(), 2);
    // Cards and energy would cover ten runs, so the two attempts alone stop the three-run sweep.
    page->raid3Press(nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"elite count"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kCancel}));
    // The same two attempts do not hold back ten runs.
    page->raid10Press(nullptr);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].second.at("raid").asInt(), 10);
    EXPECT_EQ(requests[0].second.at("type").asInt(), 1);
}

TEST_F(StageSweepTest, EnergyForFewerThanThreeRunsBlocksTheThreeRunSweep) {
    // Three cards but energy for two runs: a sweep of three fails on energy, while the single run
    // below still goes out.
    StageLayer* page = open(STAGE_TYPE_NORMAL, 3, 2);
    page->raid3Press(nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"energy true"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kCancel}));
    page->raidPress(nullptr);
    EXPECT_EQ(sentIds(), (std::vector<uint32_t>{MSG_RAID}));
}

TEST_F(StageSweepTest, TheAttemptButtonOpensFullAtThreeAndThePurchaseAtTwo) {
    StageLayer* page = open(STAGE_TYPE_ELITE, 0, 1, 3);
    page->rechargePress(nullptr);
    // Sets the attempts from outside, as a purchase does, so the same button now leads to the
    // purchase dialog.
    page->setupChanllengeTime(2);
    page->rechargePress(nullptr);
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"elite count full", "elite refresh 10100"}));
    EXPECT_TRUE(sounds().empty());
}

TEST_F(StageSweepTest, TheSweepReplyCreditsRecordsTheStageAndOpensTheSweepPage) {
    StageLayer* page = open(STAGE_TYPE_ELITE, 5, 10, 3);
    page->raid3Press(nullptr);
    sent();
    const engine::VariantMap run{{"exp", 1}};
    reply(MSG_RAID, {{"jewel", 40}, {"raidcard", 2}, {"raidlist", engine::VariantList{run, run, run}}});
    step();
    EXPECT_EQ(player()->getPlayerDiamond(), 40);
    // The reply carries new totals, not amounts to add: 5 cards become 2, not 7.
    EXPECT_EQ(player()->getRaidCard(), 2);
    EXPECT_EQ(AccountManager::sharedAccountManager()->getLastEliteBattleStageID(), 10100);
    EXPECT_EQ(raidScenes, (std::vector<std::string>{"3 1 10100"}));
}

TEST_F(StageSweepTest, AnErrnoSweepReplyGoesToTheFatalPathAndLeavesNothing) {
    StageLayer* page = open(STAGE_TYPE_NORMAL, 3, 10);
    page->raid3Press(nullptr);
    sent();
    reply(MSG_RAID, {{"errno", 12}});
    step();
    EXPECT_EQ(fatalErrors(), 1);
    EXPECT_TRUE(raidScenes.empty());
    // Cards are not taken at the press, so a failed sweep leaves all three.
    EXPECT_EQ(player()->getRaidCard(), 3);
}

}  // namespace
