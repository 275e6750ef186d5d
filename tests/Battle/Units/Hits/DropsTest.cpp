/*
 * Checks what a hit makes fall: loot at life thresholds, the attacker's extra and perfect loot,
 * health balls and bombs. The tests put drop entries on a fighter, script the random draws where
 * the result hangs on them, send a hit through receieveCombatInfo and read back what the world was
 * asked for. A draw passes when it is below the chance, so 99 passes a chance of 100 and 0 fails a
 * chance of 0. The draws left in the script tell how many rolls were made. Thresholds count from
 * the fixture's default life of 1000.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Battle/Effects/LeaderAttributeBuffBomb.h"
#include "HitFixture.h"

namespace {

class DropsTest : public HitTest {
protected:
    // The base set-up runs first because makeFighter needs its world. The attacker is made before
    // the enemy and so gets brain ID 0, which the bomb test expects in "bomb 0".
    void SetUp() override {
        HitTest::SetUp();
        attacker = makeFighter(false, 0, 100);
        enemy = makeFighter(true, 0, 300);
    }
    // A hit of the attacker that may drop health balls.
    void hit(Brain* target, int damage, Brain* from = nullptr) {
        CombatInfo record;
        // A mirror attacker hits with host 2, a normal one with host 0. Without `from` the hit
        // comes from the fixture's attacker.
        record.host = from && from->getIsMirror() ? 2 : 0;
        record.attackerId = (from ? from : attacker)->getBrainID();
        record.Damage = damage;
        record.CanDropHealthFlag = true;
        target->receieveCombatInfo(record);
    }
    // The journal also holds other entries, such as "effect ...", so drops are picked by prefix
    // and keep their order.
    std::vector<std::string> drops() const {
        std::vector<std::string> seen;
        for (const std::string& entry : journal.entries)
            if (entry.rfind("loot", 0) == 0 || entry.rfind("perfect", 0) == 0 || entry.rfind("health", 0) == 0 ||
                entry.rfind("bomb", 0) == 0)
                seen.push_back(entry);
        return seen;
    }

    HitBrain* attacker = nullptr;
    HitBrain* enemy = nullptr;
};

TEST_F(DropsTest, AKillFromFullLifeTakesEveryThresholdAtOnceAndRollsEachDrop) {
    enemy->setDropList(VariantList{"5,100", "6,0"});
    script({99, 0});
    // One hit of 5000 passes half life, a quarter and death. Draw 99 passes the 100 of the first
    // entry, draw 0 fails the 0 of the second, and the death entry does not exist.
    hit(enemy, 5000);
    EXPECT_EQ(drops(), std::vector<std::string>{"loot 5"});
    EXPECT_EQ(drawsLeft(), 0u) << "one roll per drop, none for the missing death entry";
}

TEST_F(DropsTest, ADropPieceWithoutACommaOrWithTwoDropsNothingAndIsNotRolled) {
    enemy->setDropList(VariantList{"5|5,1,100|7,100"});
    script({0, 0});
    // Life falls to 400, below half but above a quarter. The pieces "5" and "5,1,100" use no draw,
    // and "7,100" takes one of the two.
    hit(enemy, 600);
    EXPECT_EQ(drops(), std::vector<std::string>{"loot 7"});
    EXPECT_EQ(drawsLeft(), 1u);
}

TEST_F(DropsTest, EachThresholdDropsOncePerSetUpEvenAfterAHeal) {
    enemy->setDropList(VariantList{"1,100|2,100", "3,100", "4,100"});
    // 1000 - 400 leaves 600; the next hit of 100 meets the threshold at 500.
    hit(enemy, 400);
    EXPECT_TRUE(drops().empty()) << "above half life";
    hit(enemy, 100);
    EXPECT_EQ(drops(), (std::vector<std::string>{"loot 1", "loot 2"})) << "at half life exactly";
    // The heal stops at the full 1000, so the next two hits leave 400 and then 250, the quarter
    // itself.
    enemy->addLife(1000);
    hit(enemy, 600);
    EXPECT_EQ(drops().size(), 2u) << "half life again: entry 0 is spent";
    hit(enemy, 150);
    EXPECT_EQ(drops().back(), "loot 3") << "at a quarter exactly";
    hit(enemy, 1000);
    EXPECT_EQ(drops(), (std::vector<std::string>{"loot 1", "loot 2", "loot 3", "loot 4"}));
}

TEST_F(DropsTest, HealthChancesSplitAtBarsAndCommasAndDropForTheAttacker) {
    // Empty pieces between doubled or outer separators are no chances, so "|40,,60|" also gives
    // two rolls.
    for (const char* entry : {"40|60", "40,60", "|40,,60|"}) {
        SCOPED_TRACE(entry);
        journal.clear();
        HitBrain* target = makeFighter(true, 1, 320);
        target->setDropHealthList(VariantList{entry});
        // 39 is below 40 and drops a ball; 60 is not below 60 and does not.
        script({39, 60});
        hit(target, 500);
        EXPECT_EQ(drops(), std::vector<std::string>{"health ball true"});
        EXPECT_EQ(drawsLeft(), 0u) << "two chances, two rolls";
    }
}

TEST_F(DropsTest, InAdventuresThresholdHealthDropsComeOnlyFromMirrorTargets) {
    AdventureManager::getInstance()->setIsRunningAdventure(true);
    HitBrain* foe = makeFighter(true, 1, 320);
    attacker->setDropHealthList(VariantList{"100"});
    script({0});
    hit(attacker, 600, foe);
    EXPECT_TRUE(drops().empty());
    enemy->setDropHealthList(VariantList{"100"});
    script({0});
    hit(enemy, 600);
    EXPECT_EQ(drops(), std::vector<std::string>{"health ball true"});

    AdventureManager::getInstance()->setIsRunningAdventure(false);
    journal.clear();
    HitBrain* player = makeFighter(false, 1, 120);
    player->setDropHealthList(VariantList{"100"});
    script({0});
    hit(player, 600, foe);
    EXPECT_EQ(drops(), std::vector<std::string>{"health ball false"}) << "other modes let both sides drop";
}

TEST_F(DropsTest, InAdventuresAMirrorAttackersHealthChancesDropNothingAndShowNoLabel) {
    AdventureManager::getInstance()->setIsRunningAdventure(true);
    enemy->setExtraDrops("", "", VariantList{100}, 6);
    script({0});
    // Damage 1 crosses no threshold, so the draw is spent on the attacker's own chances.
    hit(attacker, 1, enemy);
    EXPECT_EQ(drawsLeft(), 0u) << "the chance is rolled";
    EXPECT_TRUE(drops().empty());
    EXPECT_EQ(std::count(hud->getJournal().begin(), hud->getJournal().end(), "drop label 6"), 0);
}

TEST_F(DropsTest, ExtraLootOfIdZeroIsTriedInDuelsAndRiftsAndRealLootIsNot) {
    attacker->setExtraDrops("0,100|3,100", "", {}, 4);
    // Mode 0 is neither, 1 a duel and 2 a rift. Both flags are written in each pass, which
    // switches the mode before off.
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        journal.clear();
        DualManager::getInstance()->setRunningDual(mode == 1);
        RiftManager::getInstance()->setIsRuningRift(mode == 2);
        script({0, 0});
        hit(enemy, 1);
        EXPECT_EQ(drawsLeft(), 0u) << "both are rolled";
        if (mode == 0) {
            EXPECT_EQ(drops(), (std::vector<std::string>{"loot 0", "loot 3"}));
        } else {
            EXPECT_EQ(drops(), std::vector<std::string>{"loot 0"});
        }
    }
    // The hud journal is not cleared between passes: two labels from mode 0 and one each from
    // modes 1 and 2 make four.
    EXPECT_EQ(std::count(hud->getJournal().begin(), hud->getJournal().end(), "drop label 4"), 4);
}

TEST_F(DropsTest, ExtraLootThatDoesNotFallShowsNoLabel) {
    attacker->setExtraDrops("2,100", "", {}, 4);
    // The world notes the request before it refuses, so "loot 2" is in the journal though nothing
    // fell.
    world->lootFalls = false;
    script({0});
    hit(enemy, 1);
    EXPECT_EQ(drops(), std::vector<std::string>{"loot 2"});
    EXPECT_EQ(std::count(hud->getJournal().begin(), hud->getJournal().end(), "drop label 4"), 0);
}

TEST_F(DropsTest, TheAttackersHealthChancesAddItsRateAndNeedTheHitsFlag) {
    attacker->setExtraDrops("", "", VariantList{30}, 6);
    attacker->setExtraDropHealthAddRate(20.0f);
    attacker->setAttackTriggerRate(0.5f);
    // int(3 x 0.5) adds a chance of 1. With the rate of 20 it rolls at 21, and the listed 30 rolls
    // at 50.
    attacker->addExtraHealthDropRate(3);
    attacker->addExtraHealthDropRate(1);
    EXPECT_EQ(attacker->addedHealthDrops(), VariantList{1}) << "int(1 x 0.5) adds nothing";

    // 49 is below 50 and drops a ball, 21 is not below 21.
    script({49, 21});
    hit(enemy, 1);
    EXPECT_EQ(drops(), std::vector<std::string>{"health ball true"}) << "50 % and 21 %";
    EXPECT_EQ(std::count(hud->getJournal().begin(), hud->getJournal().end(), "drop label 6"), 1);

    CombatInfo plain;
    plain.attackerId = attacker->getBrainID();
    plain.Damage = 1;
    script({0, 0});
    enemy->receieveCombatInfo(plain);
    EXPECT_EQ(drawsLeft(), 2u) << "a hit without CanDropHealthFlag drops no ball";
}

TEST_F(DropsTest, PerfectLootFallsOnlyForNormalAttackersInAdventures) {
    AdventureManager::getInstance()->setIsRunningAdventure(true);
    attacker->setExtraDrops("", "0,100|8,100", {}, 0);
    enemy->setExtraDrops("", "9,100", {}, 0);
    // Both sides start in the same state, so the two adventure hits differ in who attacks and not
    // in the state of the target.
    enemy->setState(BRAIN_STATE_FREEZE);
    attacker->setState(BRAIN_STATE_FREEZE);
    script({0, 0});
    hit(enemy, 1);
    EXPECT_EQ(drops(), std::vector<std::string>{"perfect loot 8"}) << "id 0 is rolled and never dropped";
    EXPECT_EQ(drawsLeft(), 0u);
    // The enemy's "9,100" is not even rolled, so this draw stays in the script.
    script({0});
    hit(attacker, 1, enemy);
    EXPECT_EQ(drops().size(), 1u);
    EXPECT_EQ(drawsLeft(), 1u);
    AdventureManager::getInstance()->setIsRunningAdventure(false);
    hit(enemy, 1);
    EXPECT_EQ(drops().size(), 1u) << "outside adventures";
}

TEST_F(DropsTest, ABombHolderThrowsABombInsteadOfAHealthBallAndShowsNoLabel) {
    attacker->addLeaderBuff(LeaderAttributeBuffBomb::create());
    attacker->setExtraDrops("", "", VariantList{100}, 6);
    // The health chance is still rolled; the bomb takes the place of the ball that this draw wins.
    script({0});
    hit(enemy, 1);
    EXPECT_EQ(drops(), std::vector<std::string>{"bomb 0"});
    EXPECT_EQ(std::count(hud->getJournal().begin(), hud->getJournal().end(), "drop label 6"), 0);
}

}  // namespace
