// The duel road as the game runs it, replies scripted in order: the PvP hub,
// the arena, the fight into the duel builder, the duel fought by both
// sides' AI, its result page and the tap back to a hub that reopens the
// arena. With the transport's replies taken in frames, one seed and one
// clock replay the whole road frame for frame.

#include <algorithm>
#include <cstdio>

#include "Battle/Scene/DuelResultLayer.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/ResultScene.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Core/RandomSource.h"
#include "GameModes/AdventureManager.h"
#include "PvpFixture.h"
#include "Startup/GameModeRecordHooks.h"
#include "Startup/StartupModule.h"
#include "UIScene/BattleGroup/ArenaLayer.h"
#include "UIScene/BattleGroup/DuelLayer.h"
#include "UIScene/BattleGroup/DuelSearchBar.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamMemberFullDialog.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Plays the duel road twice from the same seed and clock and compares the two runs. drive() issues
// each press and scripted reply in turn, while step() and answer() move the frames and gather the
// requests, and a Road carries back everything the test compares. The battle is written to a
// journal, one text line per frame with a game layer, so a difference points to the first line
// that diverged. The second run starts from the hub scene the first one returned to, so drive()
// has to restore records, player, clock and seed before it begins.
constexpr int kRivalID = 7101;

// Builds a 17-element animal entry: the four skill levels sit at indexes 7 to 10 and the unique ID
// is last, at index 16. The skills vector must hold at least four values, as it is indexed without
// a check.
VariantList withSkills(int id, int exp, std::vector<int> skills, int uniqueID) {
    return VariantList{id, exp, 1, 0, -1, -1, -1, skills[0], skills[1], skills[2], skills[3], 0, 0, 0, 0, 0, uniqueID};
}

// Walks the thresholds in file order and returns the first that brings animal 0 to the wanted
// level, or 0 when none does. The same experience is then given to animals 1 and 2 as well.
int expForAnimalLevel(int level) {
    for (const Variant& threshold : DataManager::getInstance()->getArrayByFileName("ExpList_0.plist"))
        if (PlayerManager::getInstance()->getAnimalLevelByAnimalID(0, threshold.asInt()) >= level)
            return threshold.asInt();
    return 0;
}

// The result of one run. The defaults describe a run that got nowhere, so an early return from
// drive() shows as an empty journal or arenaReopened still false.
struct Road {
    int frames = 0;  // the whole road, hub to reopened arena
    std::vector<std::string> journal;
    std::vector<uint32_t> requests;
    int normalAttacks = 0;
    int mirrorAttacks = 0;
    bool arenaReopened = false;
};

// Runs the real scene changes on top of the PvP fixture, so it needs the startup module and the
// game mode hooks that the other PvP tests do without.
class PvpRoadReplayTest : public PvpTest {
protected:
    // Upper bound for a duel that does not end. It is compared with road.frames, which also
    // includes the frames spent in the hub before the battle.
    static constexpr int kFrameCap = 60000;

    void SetUp() override {
        PvpTest::SetUp();
        StartupModule::install();
        scenes->setGameModeHooks(GameModeRecordHooks::instance());
    }
    // Hooks and scene factories are cleared before the base class tears down, so nothing installed
    // in SetUp is left behind for a later test.
    void TearDown() override {
        scenes->setGameModeHooks(nullptr);
        scenes->setBattleSceneFactory({});
        scenes->setResultSceneFactory({});
        scenes->setHubSceneFactory({});
        PvpTest::TearDown();
    }

    // Three animals at level 30 in the duel team against three at level 12.
    void loadDuelPlayer() {
        const int strong = expForAnimalLevel(30);
        // The pets carry unique IDs 11, 12 and 13, and the second team refers to them by those
        // IDs; -1 marks an empty slot. The first team is left wholly empty.
        VariantMap status{
            {"exp", 5000},
            {"gold", 1000},
            {"jewel", 200},
            {"petmax", 50},
            {"petlist", VariantList{Variant(withSkills(0, strong, {10, 5, 5, 2}, 11)),
                                    Variant(withSkills(1, strong, {10, 5, 5, 2}, 12)),
                                    Variant(withSkills(2, strong, {10, 5, 5, 2}, 13))}},
            {"teamlist", VariantList{Variant(VariantList{-1, -1, -1, -1}), Variant(VariantList{11, 12, 13, -1})}},
            {"leadlist", VariantList{0, 0}}};
        player()->loadPlayerStatus(status);
        // A step above zero keeps the duel tutorial from being asked when the hub opens, which
        // would otherwise get in the way of the scripted presses.
        player()->setDuelTutorialStep(1);
    }
    static VariantList rivalTeam(bool withUniqueID) {
        const int weaker = expForAnimalLevel(12);
        VariantList team;
        for (int i = 0; i < 3; ++i) {
            VariantList entry = withSkills(i, weaker, {4, 2, 2, 1}, 200 + i);
            // Dropping the unique ID lets the flag pushed next land at index 16 instead of 17. The
            // flag is true for the middle animal only.
            if (!withUniqueID) entry.pop_back();
            entry.push_back(Variant(i == 1));
            team.push_back(Variant(entry));
        }
        return team;
    }
    // Null while the battle or the result scene is running, because the cast fails for any scene
    // that is not the hub.
    UIScene* runningHub() const { return dynamic_cast<UIScene*>(app.runningScene()); }
    // Gives null when another scene runs, the tag is absent or the node has another type, so it
    // can serve as a polling condition across scene changes.
    template <class T>
    T* hubChild(int tag) const {
        UIScene* scene = runningHub();
        return scene ? dynamic_cast<T*>(scene->getChildByTag(tag)) : nullptr;
    }
    // The one place that counts frames. Stepping the app directly inside drive() would leave
    // road.frames too low.
    void step(Road& road, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            app.step();
            ++road.frames;
        }
    }
    // Answers the request when the screen asked for it.
    bool answer(Road& road, _MsgEnum id, const VariantMap& body) {
        for (int i = 0; i < 600; ++i) {
            // The IDs are appended in sending order, and this list is what the test later compares
            // with the expected road.
            for (auto& [sentID, sentBody] : sent()) road.requests.push_back(sentID);
            if (std::find(road.requests.begin(), road.requests.end(), static_cast<uint32_t>(id)) != road.requests.end())
                break;
            step(road);
        }
        // The reply is queued and then taken up within the next two counted frames, so its arrival
        // falls on the same frame in both runs.
        queueReply(id, body);
        step(road, 2);
        return true;
    }

    // Follows the road to its end or returns early at the first screen that did not appear.
    // Returning the partial Road instead of asserting lets the test report how far the run came.
    Road drive(long seed) {
        Road road;
        // Records left by the first run would give the second a different start.
        GameModeRecords::destroyForTest();
        AdventureManager::getInstance()->setupAdvWorldID(1);  // no area message in the duel
        loadDuelPlayer();
        // Clock and random source go back to the same values on each call; without this the second
        // run would continue from where the first left them.
        app.clock().set(1000.0);
        RandomSource::getInstance()->seed(seed);
        runningHub()->showDuelLayer();
        answer(road, MSG_DUEL_INFO,
               VariantMap{{"isnewreport", false},
                          {"cup", 240},
                          {"pvpgroup", 1},
                          {"gold", 100},
                          {"curtimes", 3},
                          {"cd", 90000},
                          {"seasonid", 6},
                          {"season_awards_list", VariantList{}},
                          {"leaguehistory", VariantMap{}}});
        hubChild<DuelLayer>(UI_TAG_BASE_LAYER)->arenaPressed(nullptr);
        VariantMap rival = rankingEntry(kRivalID, "Rival", 1, 201);
        answer(road, MSG_DUEL_SEARCH,
               VariantMap{{"list", VariantList{Variant(rankingEntry(7100, "Other", 1, 200)), Variant(rival)}},
                          {"searchcost", 100},
                          {"cup", 240},
                          {"gold", 1000},
                          {"curtimes", 3}});
        auto* row = dynamic_cast<DuelSearchBar*>(hubChild<ArenaLayer>(UI_TAG_LAYER)->getChildByTag(1));
        if (!row) return road;
        row->fightPress(nullptr);
        auto* builder = hubChild<TeamBuilderLayer>(UI_TAG_LAYER);
        if (!builder) return road;
        builder->battlePress(nullptr);
        // Three animals leave the fourth slot of the duel team empty, so the team-not-full dialog
        // may come up. It is confirmed when present and skipped otherwise.
        if (auto* notFull = hubChild<TeamMemberFullDialog>(UI_TAG_DIALOG)) notFull->okPress(nullptr);
        answer(road, MSG_SAVE_TEAM, VariantMap{});
        answer(road, MSG_ENTER_DUEL, VariantMap{{"curtimes", 2}, {"losecup", 12}, {"petlist", rivalTeam(false)}});

        GameScene* battle = nullptr;
        for (int i = 0; i < 600 && !battle; ++i) {
            // The battle scene need not be running right after the reply, so up to 600 frames are
            // allowed for the change.
            battle = dynamic_cast<GameScene*>(app.runningScene());
            if (!battle) step(road);
        }
        if (!battle) return road;
        while (road.frames < kFrameCap && app.runningScene() == battle) {
            step(road);
            // The step may have replaced the scene, so the battle pointer must not be used again
            // before this check.
            if (app.runningScene() != battle) break;
            GameLayer* world = battle->getGameLayer();
            // Frames without a game layer are counted but get no journal line, so the journal can
            // be shorter than the frame count.
            if (!world) continue;
            char line[160];
            // Numbers are written with fixed decimals, which makes the comparison one of texts:
            // action points differ from 0.001 on, positions from 0.01 on.
            std::snprintf(line, sizeof line, "turn %d ap %.3f %.3f", world->getCurrentTurnState(),
                          world->getActionPoint(false), world->getActionPoint(true));
            std::string entry = line;
            // Brains are written in list order, so a change of order between the runs shows up as
            // well as a change of values.
            for (Brain* brain : world->getBrainList()) {
                const engine::Vec2 at = brain->getCharacter()->getPosition();
                std::snprintf(line, sizeof line, " | %d %d %.2f,%.2f %.1f", brain->getBrainID(),
                              static_cast<int>(brain->getCurrentBrainState()), at.x, at.y,
                              brain->getCurrentLifePoint());
                entry += line;
                // Counts frames spent in the attack state, not separate attacks: a brain attacking
                // for ten frames adds ten.
                if (brain->getCurrentBrainState() == BRAIN_STATE_ATTACK)
                    ++(brain->getIsMirror() ? road.mirrorAttacks : road.normalAttacks);
            }
            road.journal.push_back(entry);
        }
        // Also the way out when the frame cap was reached: the battle is then still running, the
        // cast gives null and the run ends here.
        auto* result = dynamic_cast<ResultScene*>(app.runningScene());
        if (!result) return road;
        answer(road, MSG_DUEL_RESULT, VariantMap{{"rise", -1}, {"oldcup", 240}, {"addcup", 10}});
        answer(road, MSG_QUEST_BATTLE_UPLOAD, VariantMap{});
        auto* page = dynamic_cast<DuelResultLayer*>(result->getChildByTag(ResultScene::kPageTag));
        // The result page refuses taps until getCanTap() turns true, so the tap below has to wait
        // for it, for at most 1200 frames.
        for (int i = 0; i < 1200 && page && !page->getCanTap(); ++i) step(road);
        if (!page || !page->getCanTap()) return road;
        app.tap({284, 160});
        for (int i = 0; i < 600 && !hubChild<ArenaLayer>(UI_TAG_LAYER); ++i) step(road);
        if (!hubChild<ArenaLayer>(UI_TAG_LAYER)) return road;
        answer(road, MSG_DUEL_SEARCH,
               VariantMap{{"list", VariantList{Variant(rival)}},
                          {"searchcost", 100},
                          {"cup", 250},
                          {"gold", 1000},
                          {"curtimes", 2}});
        // An idle page shows that the search reply was taken and that the arena is not merely open
        // and waiting.
        road.arenaReopened = hubChild<ArenaLayer>(UI_TAG_LAYER)->getNetState() == NET_LAYER_IDLE;
        return road;
    }
};

TEST_F(PvpRoadReplayTest, TheRoadFromTheHubThroughTheDuelBackToTheArenaReplaysFrameForFrame) {
    const Road first = drive(11);
    // An empty journal means the battle was never reached, and two empty journals would compare
    // equal without proving anything.
    ASSERT_FALSE(first.journal.empty());
    EXPECT_GT(first.normalAttacks, 0) << "the player's side fought by itself";
    EXPECT_GT(first.mirrorAttacks, 0) << "and so did the opponent's";
    EXPECT_TRUE(first.arenaReopened);
    // The second MSG_DUEL_SEARCH comes from the arena reopened after the duel, so the exact order
    // also proves the way back.
    const std::vector<uint32_t> road = {MSG_DUEL_INFO,   MSG_DUEL_SEARCH,         MSG_SAVE_TEAM,  MSG_ENTER_DUEL,
                                        MSG_DUEL_RESULT, MSG_QUEST_BATTLE_UPLOAD, MSG_DUEL_SEARCH};
    EXPECT_EQ(first.requests, road);
    EXPECT_FALSE(duel()->getRunningDual());

    const Road second = drive(11);
    EXPECT_TRUE(second.arenaReopened);
    EXPECT_EQ(second.frames, first.frames);
    // The sizes are asserted first because the loop below indexes both journals by the length of
    // the first.
    ASSERT_EQ(second.journal.size(), first.journal.size());
    // Stops at the first differing line; later lines would differ as a consequence and hide the
    // cause.
    for (std::size_t i = 0; i < first.journal.size(); ++i)
        ASSERT_EQ(second.journal[i], first.journal[i]) << "frame " << i;
}

}  // namespace
