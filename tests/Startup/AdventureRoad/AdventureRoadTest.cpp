// The main command's road against the local server: the notice board and
// the login-bonus calendar of the hub's entry closed, from the hub to the
// battle hub and the world map, the first stage's pop-up with auto battle
// on, the stage team builder with an assisting friend, the battle to its
// result, the settlement and the tap back to the hub; one seed gives one
// battle.

#include <gtest/gtest.h>

#include <algorithm>

#include "Battle/Scene/AdvResultLayer.h"
#include "Battle/Scene/BaseResult.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/ResultScene.h"
#include "Core/RandomSource.h"
#include "GameModes/AdventureManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Startup/StartupFixture.h"
#include "UIScene/BattleGroup/BattleLayer.h"
#include "UIScene/BattleGroup/StageLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderFacebookFriendLayer.h"
#include "host/HeadlessRunner.h"

namespace {

struct Road {
    std::vector<uint32_t> journal;
    long frames = 0;
    int goldBefore = 0;
    int goldAfter = 0;
    bool won = false;
    std::string reopened;
};

class AdventureRoadTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The gate offers no data update here: the built tables stand in for
        // the unpacked archive.
        std::vector<std::string> paths = files().getSearchPaths();
        paths.push_back(std::string(GAME_BINARY_DIR) + "/data/");
        files().setSearchPaths(paths);
    }
    void TearDown() override {
        RandomSource::getInstance()->reset();
        StartupTest::TearDown();
    }

    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        app.tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        app.step();
    }
    template <class T>
    T* page() const {
        return hub() ? dynamic_cast<T*>(hub()->getChildByTag(UI_TAG_LAYER)) : nullptr;
    }

    Road play(long seed) {
        Road road;
        RandomSource::getInstance()->fixSeed(seed);
        enterGame();
        EXPECT_TRUE(reachHub());
        if (!hub()) return road;
        EXPECT_TRUE(closeHubEntryDialogs());
        settle(10);
        server.clear_received();
        road.goldBefore = PlayerManager::getInstance()->getPlayerGold();

        hub()->showBattleBaseLayer();
        app.step();
        hub()->showBattleLayer(0);
        EXPECT_NE(page<BattleLayer>(), nullptr);
        settle(60);
        // The first stage of the first world on the map.
        tapNode(host::HeadlessRunner::findByTags({UI_TAG_LAYER, 0, -1, -1, 10, 0}));
        StageLayer* stage = page<StageLayer>();
        EXPECT_NE(stage, nullptr);
        if (!stage) return road;
        EXPECT_EQ(stage->getStageKey(), 0);
        settle(30);
        tapNode(host::HeadlessRunner::findByTags({UI_TAG_LAYER, 1001, 13}));
        EXPECT_TRUE(stage->getAutoBattle());
        settle(5);
        tapNode(host::HeadlessRunner::findByTags({UI_TAG_LAYER, 1001, 1}));
        auto* builder = page<TeamBuilderFacebookFriendLayer>();
        EXPECT_NE(builder, nullptr);
        if (!builder) return road;
        EXPECT_TRUE(stepUntil([&] { return host::HeadlessRunner::findByName("friend_row") != nullptr; }));
        tapNode(host::HeadlessRunner::findByName("friend_row"));
        settle(20);
        EXPECT_TRUE(builder->canBattle());
        tapNode(host::HeadlessRunner::findByName("team_battle"));

        EXPECT_TRUE(stepUntil(
            [&] {
                if (auto* battle = dynamic_cast<GameScene*>(app.runningScene())) {
                    GameLayer* world = battle->getGameLayer();
                    if (world && world->getScheduler()->isUpdateScheduled(world)) ++road.frames;
                }
                return dynamic_cast<ResultScene*>(app.runningScene()) != nullptr;
            },
            120.0));
        auto* result = dynamic_cast<ResultScene*>(app.runningScene());
        road.won = result != nullptr;
        if (!result) return road;
        EXPECT_TRUE(stepUntil(
            [&] {
                AdvResultLayer* holder = result->getAdvResultLayer();
                return holder && holder->getPage() && holder->getPage()->getIsFinised();
            },
            60.0));
        app.tap({284, 160});
        EXPECT_TRUE(stepUntil([&] { return hub() != nullptr; }, 20.0));
        settle(5);
        // Heartbeats go out on a real-time timer, so how many fall inside
        // the road depends on the machine's speed, not on the road.
        for (uint32_t id : requestIds())
            if (id != MSG_HEARTBEAT) road.journal.push_back(id);
        road.goldAfter = PlayerManager::getInstance()->getPlayerGold();
        if (page<StageLayer>()) road.reopened = "stage";
        if (page<BattleLayer>()) road.reopened = "world map";
        return road;
    }

    // Whether the wanted ids come in this order among the journal's.
    static bool inOrder(const std::vector<uint32_t>& journal, const std::vector<uint32_t>& wanted) {
        auto at = journal.begin();
        for (uint32_t id : wanted) {
            at = std::find(at, journal.end(), id);
            if (at == journal.end()) return false;
            ++at;
        }
        return true;
    }
};

TEST_F(AdventureRoadTest, TheFirstStageIsPlayedFromTheHubSettledAndLeftBackToTheHubAndOneSeedReplaysIt) {
    const Road first = play(7);
    ASSERT_TRUE(first.won);
    EXPECT_TRUE(
        inOrder(first.journal, {MSG_PARTNER_LIST, MSG_SAVE_TEAM, MSG_ENTER_STAGE, MSG_ENTER_AREA, MSG_STAGE_RESULT,
                                MSG_MAIL_LIST, MSG_FRIEND_LIST, MSG_FACEBOOK_FRIEND_LIST, MSG_QUEST_BATTLE_UPLOAD}));
    // World 0 asks the server for each of its three areas.
    EXPECT_EQ(std::count(first.journal.begin(), first.journal.end(), MSG_ENTER_AREA), 3);
    EXPECT_GE(first.goldAfter, first.goldBefore + 60) << "the stage's gold is credited";
    EXPECT_FALSE(first.reopened.empty());
    ASSERT_EQ(game.enteredStages().size(), 1u);
    EXPECT_EQ(game.enteredStages()[0]["stageid"], 0);
    EXPECT_EQ(game.enteredStages()[0]["partner"], 5100);
    ASSERT_EQ(game.savedTeams().size(), 1u);
    EXPECT_EQ(game.savedTeams()[0]["type"], 0);

    // Again from the fixture with the same seed.
    TearDown();
    SetUp();
    const Road second = play(7);
    // The live server's replies land in other frames on a loaded machine,
    // and the fighters keep moving while an area loads, so the frame count
    // is not compared; the outcome, the journal and the gold must match.
    EXPECT_GT(second.frames, 0);
    EXPECT_EQ(second.won, first.won);
    EXPECT_EQ(second.journal, first.journal);
    EXPECT_EQ(second.goldAfter - second.goldBefore, first.goldAfter - first.goldBefore);
}

}  // namespace
