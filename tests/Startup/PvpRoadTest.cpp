// The duel road against the local game server: the PvP hub, the arena's
// search, the fight into the duel team builder, the duel start and the
// battle scene with the duel world.

#include <algorithm>

#include "Battle/Scene/GameLayerDual.h"
#include "Battle/Scene/GameScene.h"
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

json opponentAnimal(int id, int uniqueID, bool leader) {
    return json::array({id, 300, 1, 0, -1, -1, -1, 1, 0, 0, 0, 0, -1, -1, -1, -1, uniqueID, leader});
}

class PvpRoadTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        json record = game.record();
        record["duel"] = {{"cup", 240},    {"pvpgroup", 1}, {"searchcost", 100}, {"curtimes", 3},
                          {"maxtimes", 5}, {"cd", 90000},   {"seasonid", 6},     {"losecup", 12}};
        json opponents = json::array();
        for (int i = 0; i < 3; ++i)
            opponents.push_back(
                {{"userid", 7100 + i},
                 {"nickname", "Rival " + std::to_string(i)},
                 {"userexp", 900},
                 {"pvpgroup", 1},
                 {"cup", 200 + i},
                 {"petlist", json::array({opponentAnimal(0, 100 + i, true), opponentAnimal(1, 200 + i, false)})}});
        record["duel"]["opponents"] = opponents;
        // The duel team (team 1): both animals, the first the leader.
        record["status"]["teamlist"][1] = json::array({9001, 9002, -1, -1, -1});
        record["status"]["leadlist"] = json::array({0, 0});
        game.loadRecord(record);
    }
    template <class T>
    T* page(int tag) const {
        return hub() ? dynamic_cast<T*>(hub()->getChildByTag(tag)) : nullptr;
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
    EXPECT_EQ(duel->getDualTarget().size(), 2u);
    EXPECT_EQ(PlayerManager::getInstance()->getDuelTimes(), 2);
    EXPECT_EQ(game.record()["duel"]["curtimes"], 2);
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

}  // namespace
