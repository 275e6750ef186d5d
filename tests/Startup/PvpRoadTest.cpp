// The duel road against the local game server: the PvP hub, the arena's
// search, the fight into the duel team builder, the duel start, the duel
// fought by both sides' AI, its result page, and the tap back to a hub that
// reopens the arena, twice. (The frame-for-frame replay of this road is
// PvpRoadReplayTest's, over the parked transport: here the loopback's
// timing reaches the connection's supervision.)

#include <algorithm>
#include <cstdio>

#include "Battle/Scene/DuelResultLayer.h"
#include "Battle/Scene/GameLayerDual.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/ResultScene.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Core/DataManager.h"
#include "Core/RandomSource.h"
#include "GameModes/DualManager.h"
#include "PlayerManager/PlayerManager.h"
#include "StartupFixture.h"
#include "UIScene/BattleGroup/ArenaLayer.h"
#include "UIScene/BattleGroup/DuelLayer.h"
#include "UIScene/BattleGroup/DuelSearchBar.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamMemberFullDialog.h"

namespace {

using nlohmann::json;

// An animal desc with its skill levels; opponents' entries append the
// leader flag.
json animalDesc(int id, int exp, std::vector<int> skills, int uniqueID) {
    return json::array(
        {id, exp, 1, 0, -1, -1, -1, skills[0], skills[1], skills[2], skills[3], 0, 0, 0, 0, 0, uniqueID});
}
json opponentAnimal(int id, int exp, int uniqueID, bool leader) {
    json desc = animalDesc(id, exp, {4, 2, 2, 1}, uniqueID);
    desc.push_back(leader);
    return desc;
}
// The experience an animal needs for that level by the sample tables.
int expForAnimalLevel(int level) {
    for (const engine::Variant& threshold : DataManager::getInstance()->getArrayByFileName("ExpList_0.plist"))
        if (PlayerManager::getInstance()->getAnimalLevelByAnimalID(0, threshold.asInt()) >= level)
            return threshold.asInt();
    return 0;
}

class PvpRoadTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The battle reads the sample tables as the data update would leave them.
        std::vector<std::string> paths = files().getSearchPaths();
        paths.push_back(std::string(GAME_BINARY_DIR) + "/data/");
        files().setSearchPaths(paths);
        json record = game.record();
        record["pvp"] = {{"cup", 240},    {"pvpgroup", 1}, {"searchcost", 100}, {"curtimes", 3},
                         {"maxtimes", 5}, {"cd", 90000},   {"seasonid", 6},     {"losecup", 12}};
        // Three animals at level 30 against three at level 12.
        const int strong = expForAnimalLevel(30);
        const int weaker = expForAnimalLevel(12);
        record["status"]["petlist"] =
            json::array({animalDesc(0, strong, {10, 5, 5, 2}, 9001), animalDesc(1, strong, {10, 5, 5, 2}, 9002),
                         animalDesc(2, strong, {10, 5, 5, 2}, 9003)});
        json opponents = json::array();
        for (int i = 0; i < 3; ++i)
            opponents.push_back({{"userid", 7100 + i},
                                 {"nickname", "Rival " + std::to_string(i)},
                                 {"userexp", 900},
                                 {"pvpgroup", 1},
                                 {"cup", 200 + i},
                                 {"petlist", json::array({opponentAnimal(0, weaker, 100 + i, false),
                                                          opponentAnimal(1, weaker, 200 + i, true),
                                                          opponentAnimal(2, weaker, 300 + i, false)})}});
        record["opponents"] = opponents;
        // The duel team (team 1): the three animals, the first the leader.
        record["status"]["teamlist"][1] = json::array({9001, 9002, 9003, -1, -1});
        record["status"]["leadlist"] = json::array({0, 0});
        game.loadRecord(record);
    }
    template <class T>
    T* page(int tag) const {
        return hub() ? dynamic_cast<T*>(hub()->getChildByTag(tag)) : nullptr;
    }

    struct Duel {
        int frames = 0;                    // fight frames, from the world's first update
        std::vector<std::string> journal;  // one line per battle frame
        int normalAttacks = 0;             // frames a fighter of that side attacked
        int mirrorAttacks = 0;
        bool reachedResult = false;
        bool arenaReopened = false;
    };
    static constexpr int kFrameCap = 60000;
    // Both clocks lie before the connection's first heartbeat (51 s after
    // the log-in), so no request is left waiting while the fight runs
    // faster than the loopback answers.
    static constexpr double kBattleClock = 1000.0;
    static constexpr double kFightClock = 1010.0;

    // From the running hub: the PvP hub, the arena, the fight against the
    // second opponent, the builder's start, the duel from one seed and one
    // clock, the result page and the tap.
    Duel duelFromTheHub(long seed) {
        Duel run;
        scenes->setBattleSceneFactory([this, seed]() -> engine::Scene* {
            app.clock().set(kBattleClock);
            RandomSource::getInstance()->seed(seed);
            return GameScene::create();
        });
        hub()->showDuelLayer();
        DuelLayer* duelHub = page<DuelLayer>(UI_TAG_BASE_LAYER);
        if (!duelHub || !stepUntil([&] { return duelHub->getNetState() == NET_LAYER_IDLE; })) return run;
        duelHub->arenaPressed(nullptr);
        ArenaLayer* arena = page<ArenaLayer>(UI_TAG_LAYER);
        if (!arena || !stepUntil([&] { return arena->getNetState() == NET_LAYER_IDLE; })) return run;
        auto* rival = dynamic_cast<DuelSearchBar*>(arena->getChildByTag(1));
        if (!rival) return run;
        rival->fightPress(nullptr);
        TeamBuilderLayer* builder = page<TeamBuilderLayer>(UI_TAG_LAYER);
        if (!builder) return run;
        builder->battlePress(nullptr);
        if (auto* notFull = page<TeamMemberFullDialog>(UI_TAG_DIALOG)) notFull->okPress(nullptr);
        if (!stepUntil([&] { return dynamic_cast<GameScene*>(app.runningScene()) != nullptr; })) return run;

        auto* scene = dynamic_cast<GameScene*>(app.runningScene());
        // The loading waits for the area reply as long as the loopback takes;
        // the fight counts from the world's first update.
        for (int i = 0; i < kFrameCap && app.runningScene() == scene; ++i) {
            GameLayer* world = scene->getGameLayer();
            if (world && world->getScheduler()->isUpdateScheduled(world)) {
                // The loading's icons reseed the draws from the clock while
                // they wait, and so do the fight's: the fight starts from
                // the seed and one clock.
                app.clock().set(kFightClock);
                RandomSource::getInstance()->seed(seed);
                break;
            }
            app.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        while (run.frames < kFrameCap && app.runningScene() == scene) {
            app.step();
            ++run.frames;
            if (app.runningScene() != scene) break;
            GameLayer* world = scene->getGameLayer();
            if (!world) continue;
            char line[160];
            std::snprintf(line, sizeof line, "turn %d ap %.3f %.3f", world->getCurrentTurnState(),
                          world->getActionPoint(false), world->getActionPoint(true));
            std::string entry = line;
            for (Brain* brain : world->getBrainList()) {
                const engine::Vec2 at = brain->getCharacter()->getPosition();
                std::snprintf(line, sizeof line, " | %d %d %.2f,%.2f %.1f", brain->getBrainID(),
                              static_cast<int>(brain->getCurrentBrainState()), at.x, at.y,
                              brain->getCurrentLifePoint());
                entry += line;
                if (brain->getCurrentBrainState() == BRAIN_STATE_ATTACK)
                    ++(brain->getIsMirror() ? run.mirrorAttacks : run.normalAttacks);
            }
            run.journal.push_back(entry);
        }
        auto* result = dynamic_cast<ResultScene*>(app.runningScene());
        if (!result || result->getResultType() != 1) return run;
        DuelResultLayer* resultPage = nullptr;
        if (!stepUntil([&] {
                resultPage = dynamic_cast<DuelResultLayer*>(result->getChildByTag(ResultScene::kPageTag));
                return resultPage && resultPage->getCanTap();
            }))
            return run;
        run.reachedResult = true;
        app.tap({284, 160});
        run.arenaReopened = stepUntil([&] {
            ArenaLayer* reopened = page<ArenaLayer>(UI_TAG_LAYER);
            return reopened && reopened->getNetState() == NET_LAYER_IDLE;
        });
        return run;
    }
};

TEST_F(PvpRoadTest, TheHubTheArenaAndTheDuelBuilderStartADuelAgainstTheFoundOpponent) {
    enterGame();
    ASSERT_TRUE(reachHub());

    hub()->showDuelLayer();
    DuelLayer* duelHub = page<DuelLayer>(UI_TAG_BASE_LAYER);
    ASSERT_NE(duelHub, nullptr);
    ASSERT_TRUE(stepUntil([&] { return duelHub->getNetState() == NET_LAYER_IDLE; }));
    EXPECT_EQ(PlayerManager::getInstance()->getDuelCupCount(), 240);
    EXPECT_EQ(PlayerManager::getInstance()->getDuelTimes(), 3);

    duelHub->arenaPressed(nullptr);
    ArenaLayer* arena = page<ArenaLayer>(UI_TAG_LAYER);
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(stepUntil([&] { return arena->getNetState() == NET_LAYER_IDLE; }));
    auto* rival = dynamic_cast<DuelSearchBar*>(arena->getChildByTag(1));
    ASSERT_NE(rival, nullptr);
    ASSERT_TRUE(rival->isVisible());
    EXPECT_EQ(rival->getUserID(), 7101);

    rival->fightPress(nullptr);
    TeamBuilderLayer* builder = page<TeamBuilderLayer>(UI_TAG_LAYER);
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->getTeamNumber(), 1);
    EXPECT_EQ(builder->getDuelUserID(), 7101);
    ASSERT_TRUE(builder->canBattle());
    builder->battlePress(nullptr);
    if (auto* notFull = page<TeamMemberFullDialog>(UI_TAG_DIALOG)) notFull->okPress(nullptr);

    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<GameScene*>(app.runningScene()) != nullptr; }));
    DualManager* duel = DualManager::getInstance();
    EXPECT_TRUE(duel->getRunningDual());
    EXPECT_EQ(duel->getDuelUserID(), 7101);
    EXPECT_EQ(duel->getLoseCup(), 12);
    EXPECT_EQ(duel->getDualTarget().size(), 3u);
    EXPECT_EQ(PlayerManager::getInstance()->getDuelTimes(), 2);
    EXPECT_EQ(game.record()["pvp"]["curtimes"], 2);
    ASSERT_TRUE(stepUntil([&] {
        auto* scene = dynamic_cast<GameScene*>(app.runningScene());
        return scene && dynamic_cast<GameLayerDual*>(scene->getGameLayer()) != nullptr;
    }));

    const auto ids = requestIds();
    const std::vector<uint32_t> road = {MSG_DUEL_INFO, MSG_DUEL_SEARCH, MSG_SAVE_TEAM, MSG_ENTER_DUEL};
    auto at = ids.begin();
    for (uint32_t id : road) {
        at = std::find(at, ids.end(), id);
        EXPECT_NE(at, ids.end()) << "message " << id << " in order";
    }
    EXPECT_NE(bodyOf(MSG_ENTER_DUEL).find("\"userid\":7101"), std::string::npos) << bodyOf(MSG_ENTER_DUEL);
}

TEST_F(PvpRoadTest, TheDuelIsFoughtByBothAIsReportedAndLeftForTheArenaTwice) {
    enterGame();
    ASSERT_TRUE(reachHub());
    const Duel first = duelFromTheHub(11);
    ASSERT_FALSE(first.journal.empty());
    ASSERT_LT(first.frames, kFrameCap) << "the duel ends";
    EXPECT_GT(first.normalAttacks, 0) << "the player's side fought by itself";
    EXPECT_GT(first.mirrorAttacks, 0) << "and so did the opponent's";
    EXPECT_TRUE(first.reachedResult);
    EXPECT_TRUE(first.arenaReopened) << "the new hub reopens the arena, which searches again";
    EXPECT_FALSE(DualManager::getInstance()->getRunningDual());
    EXPECT_EQ(game.duelResults().size(), 1u);
    EXPECT_EQ(game.duelResults()[0]["userid"], 7101);
    EXPECT_TRUE(game.duelResults()[0]["iswin"].is_boolean());

    const Duel second = duelFromTheHub(11);
    EXPECT_TRUE(second.arenaReopened);
    EXPECT_GT(second.normalAttacks, 0);
    EXPECT_EQ(game.duelResults().size(), 2u);
    EXPECT_EQ(game.record()["pvp"]["curtimes"], 1);
}

}  // namespace
