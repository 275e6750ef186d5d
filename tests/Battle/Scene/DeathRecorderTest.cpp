/*
 * Reports deaths to the battle world's recorder and checks its tallies and the effects it sends to
 * the display. A death enters through addDeathBySide and shows its kill effect at once, whereas
 * the deaths of a turn are announced together later, by tick or by turnChanged. The multi-kill
 * tally is settled by turnChanged. One-turn wipes depend on the number of enemies and on the turn
 * count, which sides prepares before the first death.
 */
#include "Battle/Scene/GameDeathRecorder.h"
#include "BattleFixture.h"

namespace {

// A display that keeps what the recorder told it.
class KillHud : public HUDLayer {
public:
    static KillHud* create() { return engine::createAndInit<KillHud>(); }
    void showKillEffect(int kind) override { calls.push_back("kill " + std::to_string(kind)); }
    void showMultiKillEffect(int count) override { calls.push_back("multi " + std::to_string(count)); }
    void setIsOneTurnKill(bool value) override {
        // The base call keeps getIsOneTurnKill truthful; the list notes only the switch to true,
        // so a reset leaves no entry.
        HUDLayer::setIsOneTurnKill(value);
        if (value) calls.push_back("one turn");
    }
    std::vector<std::string> calls;
};

class DeathRecorderTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        world = runWorld();
        world->initPhysics();
        hud = KillHud::create();
        world->addChild(hud);
        world->setHudLayer(hud);
        recorder = world->getGameDeathRecorer();
    }
    // One player fighter that gets the first turn at once, and enemies.
    void sides(int enemies) {
        FixtureBrain* player = world->spawn(false, 0, 100);
        player->attacks = false;
        player->recover = 1000.0f;
        for (int i = 0; i < enemies; ++i) world->spawn(true, i, 300.0f + 40 * i)->attacks = false;
        world->setupActionPoint(false);
        world->setupActionPoint(true);
        // The recorder takes the size of the enemy group here, so all enemies must be spawned
        // before this call.
        world->prepareForGameDeathRecorder();
        while (world->getCurrentTurnState() != TURN_STATE_NORMAL) world->update(1.0f / 60);
    }
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest frame, so 0.4 seconds gives 24 ticks even if the float
        // product falls just short. Only the recorder is ticked, so the world's turn does not move
        // on.
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) recorder->tick(1.0f / 60);
    }
    // Slot 0 counts one-turn wipes, and slot n from 1 on counts turns with n deaths. A first-turn
    // wipe of three therefore ends as {1, 0, 0, 1, 0, 0}.
    std::vector<int> multiKills() const {
        std::vector<int> counts;
        for (int i = 0; i < GameDeathRecorder::kMultiKillSlots; ++i)
            counts.push_back(recorder->getMultiKillCountAtIndex(i, false));
        return counts;
    }

    TestWorld* world = nullptr;
    KillHud* hud = nullptr;
    GameDeathRecorder* recorder = nullptr;
};

TEST_F(DeathRecorderTest, ThreeEnemiesKilledInTheFirstPlayerTurnAreAOneTurnWipeAndOneTripleKill) {
    sides(3);
    EXPECT_EQ(recorder->getMirrorGroupCount(), 3);
    ASSERT_EQ(world->getCurrentTurnCount(false), 1);
    for (int i = 0; i < 3; ++i) recorder->addDeathBySide(true, false, false, false);
    seconds(1.0f);
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"kill 0", "kill 0", "kill 0", "one turn", "multi 3"}));
    EXPECT_EQ(multiKills(), (std::vector<int>{1, 0, 0, 0, 0, 0})) << "the triple waits for the turn's end";
    recorder->turnChanged();
    recorder->turnChanged();
    EXPECT_EQ(multiKills(), (std::vector<int>{1, 0, 0, 1, 0, 0})) << "counted once";
}

TEST_F(DeathRecorderTest, TwoDeathsMoreThanASecondApartAnnounceADoubleAtTheFirstCheckAfterTheSecond) {
    sides(3);
    recorder->addDeathBySide(true, false, false, false);
    seconds(1.0f);
    EXPECT_EQ(hud->calls, std::vector<std::string>{"kill 0"}) << "one death announces nothing";
    seconds(0.5f);
    // This death comes at 1.5 seconds, and the double is announced between 1.9 and 2.1. A timer
    // restarted by the death would not be due before 2.5.
    recorder->addDeathBySide(true, false, true, false);
    seconds(0.4f);
    EXPECT_EQ(hud->calls.size(), 2u);
    seconds(0.2f);
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"kill 0", "kill 2", "multi 2"}));
    EXPECT_FALSE(hud->getIsOneTurnKill()) << "two of three is no wipe";
    recorder->turnChanged();
    EXPECT_EQ(multiKills(), (std::vector<int>{0, 0, 1, 0, 0, 0}));
}

TEST_F(DeathRecorderTest, AWipeOfOneEnemyShowsTheOneTurnBannerAndALaterTurnIsNoWipe) {
    sides(1);
    recorder->addDeathBySide(true, false, false, false);
    recorder->turnChanged();
    // A single death is normally not announced, but the wipe still opens the banner, with 0 in
    // place of a multi-kill count.
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"kill 0", "one turn", "multi 0"}));
    EXPECT_EQ(multiKills(), (std::vector<int>{1, 1, 0, 0, 0, 0}));

    // A world whose first normal turn has not come.
    TestWorld* later = runWorld();
    KillHud* laterHud = KillHud::create();
    later->addChild(laterHud);
    later->setHudLayer(laterHud);
    GameDeathRecorder* other = later->getGameDeathRecorer();
    later->spawn(true, 0, 300);
    // With a group of one, the single death below is a full wipe, so only the turn count can hold
    // the banner back.
    later->prepareForGameDeathRecorder();
    other->addDeathBySide(true, false, false, false);
    other->turnChanged();
    EXPECT_EQ(laterHud->calls, std::vector<std::string>{"kill 0"}) << "the world's normal turn count is not 1";
    EXPECT_EQ(other->getMultiKillCountAtIndex(0, false), 0);
}

TEST_F(DeathRecorderTest, DeathCodesCountInEveryKindTheyCarryAndOnlyForEnemies) {
    sides(3);
    recorder->addDeathBySide(true, true, false, true);
    recorder->addDeathBySide(true, false, true, false);
    recorder->addDeathBySide(false, true, true, true);
    EXPECT_EQ(recorder->getSingleKillCountAtIndex(0, false), 1) << "air";
    EXPECT_EQ(recorder->getSingleKillCountAtIndex(1, false), 1) << "perfect";
    EXPECT_EQ(recorder->getSingleKillCountAtIndex(2, false), 1) << "poison";
    // The kinds of a death reach the display as one number: the third flag alone gives 2, and the
    // second and fourth together give 5. A death of two kinds thus shows one effect but raises two
    // tallies.
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"kill 5", "kill 2"})) << "a player death shows nothing";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(recorder->getSingleKillCountAtIndex(i, true), 0);
    recorder->addMultiKillAtIndex(2, true);
    // By the same coding 7 carries all three kinds, yet for the mirror side nothing is tallied,
    // and the player's count read at the end has not moved either.
    recorder->addSingleKillByDeathType(7, true);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(recorder->getMultiKillCountAtIndex(i, true), 0);
    EXPECT_EQ(recorder->getSingleKillCountAtIndex(0, false), 1);
}

TEST_F(DeathRecorderTest, MoreThanFiveDeathsInOneTurnCountAtFive) {
    sides(3);
    // Seven deaths go into the last slot, 5. They do not match the group of 3, so slot 0 stays at
    // 0 although this is the first turn.
    for (int i = 0; i < 7; ++i) recorder->addDeathBySide(true, false, false, false);
    recorder->turnChanged();
    EXPECT_EQ(multiKills(), (std::vector<int>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(hud->calls.back(), "multi 5");
}

TEST_F(DeathRecorderTest, PerfectHitsOnEnemiesAddUpOverTheAreasOfAStage) {
    recorder->addPerfectDamage(false);
    recorder->addPerfectDamage(false);
    recorder->addPerfectDamage(true);
    recorder->addDeathBySide(true, true, false, false);
    recorder->checkDeathInThisTurn(false);
    recorder->resetRecorder();
    EXPECT_EQ(recorder->getSingleKillCountAtIndex(0, false), 0) << "the area reset clears the kills";
    EXPECT_EQ(recorder->getLastKillCount(), -1);
    // The two hits from before the reset and this one make 3; the hit passed with true is added to
    // neither side.
    recorder->addPerfectDamage(false);
    EXPECT_EQ(recorder->getPerfectDamage(false), 3u);
    EXPECT_EQ(recorder->getPerfectDamage(true), 0u);
}

}  // namespace
