/*
 * Tests how buffs on a fighter start, count down, act and end; most tests build a buff from a row
 * of properties and then drive it by hand. step() ticks the given fighters, which counts frame
 * buffs, while endTurn(false) ends a normal turn and endTurn(true) a mirror turn, which counts
 * turn buffs. A buff that runs out first stops, seen as a registered effect count of 0, and leaves
 * the fighter's list in a later step, so the order of steps and checks matters. The last two tests
 * cover leader buffs, which are not counted down, and the bomb's start speed under scripted random
 * draws.
 */
#include <cmath>

#include "Battle/Effects/LeaderAttributeBuffBomb.h"
#include "Battle/Effects/TurnBuff.h"
#include "Battle/Effects/TurnBuffArmorBreak.h"
#include "Battle/Effects/TurnBuffDamageReduce.h"
#include "Battle/Effects/TurnBuffParalyze.h"
#include "Battle/Effects/TurnBuffPoison.h"
#include "Battle/Effects/TurnBuffStun.h"
#include "Battle/Units/DamageType.h"
#include "EffectsFixture.h"

namespace {

// Indexes for counter(): the battle data that rises by one when a mirror fighter is paralysed or
// stunned.
constexpr int kParalysedEnemies = 18;
constexpr int kStunnedEnemies = 20;

class BuffTest : public EffectsFixture {
protected:
    // Gives 10 damage and one "aura" effect by default, so a test can tell a buff that is counted
    // by the damage, and one that is still running by a registered effect count of 1.
    static VariantMap row(const char* className, int id, int runType, int frames = 0, int turns = 0) {
        return VariantMap{{"ClassName", className},
                          {"BuffID", id},
                          {"BuffType", 4},
                          {"BuffRunType", runType},
                          {"BuffFrame", frames},
                          {"MaxTurnCount", turns},
                          {"AttributeBuff", VariantMap{{"BuffDamage", 10.0f}}},
                          {"BuffVFXArray", VariantList{effect("aura")}}};
    }
    // Points at the first number given to writeSkillNumbers; a CurveID of 1 takes the second.
    static VariantMap skillRef() { return VariantMap{{"CurveID", 0}, {"SkillSlot", 0}}; }
    static int counter(int index) { return DailyQuestManager::getInstance()->getBattleData(index); }
};

// Timeline for 3 frames: ticks 1 to 3 run, tick 4 stops the buff, tick 5 removes it. The damage
// counts from tick 1, not from the moment the buff is given, and is gone after tick 5.
TEST_F(BuffTest, AFrameBuffIsTickedItsFramesEndsInTheNextTickAndLeavesTheAttributesAfter) {
    EffectsBrain* brain = fighter(true);
    AttributeBuff* buff = brain->generateNormalBuff(row("AttributeBuff", 1, BUFF_RUN_TYPE_FRAME, 3));
    ASSERT_NE(buff, nullptr);
    EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Damage, 0.0f) << "counts from the next rebuild";
    for (int tick = 1; tick <= 3; ++tick) {
        step({brain});
        SCOPED_TRACE(tick);
        EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Damage, 10.0f);
        EXPECT_EQ(buff->getRegisteredVfxCount(), 1u);
    }
    step({brain});
    EXPECT_EQ(buff->getRegisteredVfxCount(), 0u) << "ends on its fourth tick";
    EXPECT_EQ(brain->buffVfxCount(), 0u);
    EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Damage, 10.0f) << "still counted in the frame it ends";
    EXPECT_EQ(brain->buffCount(), 1u);
    step({brain});
    EXPECT_EQ(brain->buffCount(), 0u);
    EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Damage, 0.0f);
}

// The same timeline with a count of 0: tick 1 stops the buff and tick 2 removes it.
TEST_F(BuffTest, AFrameBuffOfNoFramesEndsInItsFirstTick) {
    EffectsBrain* brain = fighter(false);
    AttributeBuff* buff = brain->generateNormalBuff(row("AttributeBuff", 1, BUFF_RUN_TYPE_FRAME, 0));
    step({brain});
    EXPECT_EQ(buff->getRegisteredVfxCount(), 0u);
    step({brain});
    EXPECT_EQ(brain->buffCount(), 0u);
}

// Both buffs sit on a mirror fighter and last 2 turns. Run type 1 counts normal turn ends, run
// type 3 mirror ones, so the remaining turns go 1 and 2, then 1 and 1; the third turn end finishes
// the first buff and the fourth the other.
TEST_F(BuffTest, TurnBuffsCountTheOpposingSidesTurnEndsOrTheirOwnSidesByRunType) {
    EffectsBrain* enemy = fighter(true);
    // generateNormalBuff returns the base type; the cast holds because the row's class name asks
    // for a TurnBuff.
    auto* opposing = static_cast<TurnBuff*>(enemy->generateNormalBuff(row("TurnBuff", 1, 1, 0, 2)));
    auto* own = static_cast<TurnBuff*>(enemy->generateNormalBuff(row("TurnBuff", 2, 3, 0, 2)));
    ASSERT_NE(opposing, nullptr);
    ASSERT_NE(own, nullptr);

    endTurn(false);
    EXPECT_EQ(opposing->getRemainingTurnCount(), 1);
    EXPECT_EQ(own->getRemainingTurnCount(), 2) << "a normal turn is not the mirror fighter's own";
    endTurn(true);
    EXPECT_EQ(opposing->getRemainingTurnCount(), 1);
    EXPECT_EQ(own->getRemainingTurnCount(), 1);
    endTurn(false);
    EXPECT_EQ(opposing->getRegisteredVfxCount(), 0u) << "runs out at the end of the second normal turn";
    step({enemy});
    EXPECT_EQ(enemy->buffCount(), 1u);
    endTurn(true);
    step({enemy});
    EXPECT_EQ(enemy->buffCount(), 0u);
}

// With limits of 1 frame and 1 turn, a single count would end these buffs soon. Lasting through
// four rounds of both sides' turn ends and twelve ticks shows that nothing counts them.
TEST_F(BuffTest, BuffsThatNothingCountsNeverRunOut) {
    struct Case {
        const char* name;
        VariantMap row;
    };
    const Case cases[] = {
        {"a turn buff of run type 2", row("TurnBuff", 1, 2, 1, 1)},
        {"an attribute buff counted by turns", row("AttributeBuff", 1, 1, 1, 1)},
        {"an attribute buff counted by own turns", row("AttributeBuff", 1, 3, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useEffectsWorld();
        EffectsBrain* enemy = fighter(true);
        AttributeBuff* buff = enemy->generateNormalBuff(c.row);
        for (int turn = 0; turn < 4; ++turn) {
            endTurn(false);
            endTurn(true);
            step({enemy}, 3);
        }
        EXPECT_EQ(enemy->buffCount(), 1u);
        EXPECT_EQ(buff->getRegisteredVfxCount(), 1u);
        EXPECT_FLOAT_EQ(enemy->getBuffedAttribute().Damage, 10.0f);
    }
}

// Two turn ends pass without a hit because the run type is frames, even with a MaxTurnCount of 1.
// The four steps then finish the buff: two running, one to stop, one to remove.
TEST_F(BuffTest, PoisonCountedByFramesRunsOutWithoutEverHitting) {
    writeSkillNumbers({40.0f});
    EffectsBrain* sender = fighter(false);
    EffectsBrain* enemy = fighter(true);
    VariantMap poison = row("TurnBuffPoison", 1, BUFF_RUN_TYPE_FRAME, 2, 1);
    poison["PoisonDamage"] = skillRef();
    ASSERT_NE(enemy->generateNormalBuff(poison, sender), nullptr);
    endTurn(false);
    endTurn(true);
    step({enemy}, 4);
    EXPECT_EQ(enemy->buffCount(), 0u);
    EXPECT_TRUE(enemy->hits.empty());
}

TEST_F(BuffTest, ABuffIDHeldAlreadyKeepsTheHeldBuffAndItsTimer) {
    EffectsBrain* brain = fighter(true);
    AttributeBuff* held = brain->generateNormalBuff(row("AttributeBuff", 5, BUFF_RUN_TYPE_FRAME, 3));
    step({brain}, 2);
    // Another class and 30 frames under the held id 5, so that a replaced buff would show as a
    // stun and a restarted timer as a later end.
    VariantMap again = row("TurnBuffStun", 5, BUFF_RUN_TYPE_FRAME, 30);
    EXPECT_EQ(brain->generateNormalBuff(again), nullptr);
    EXPECT_EQ(held->getElapsedFrames(), 2);
    EXPECT_FALSE(brain->isStun());
    // Five ticks in all from the start: three running, the fourth stops the buff, the fifth
    // removes it.
    step({brain}, 2);
    step({brain});
    EXPECT_EQ(brain->buffCount(), 0u) << "the held buff ran out on its own time";
}

TEST_F(BuffTest, PoisonHitsAtEveryCountedTurnEndTheLastTogetherWithItsRemoval) {
    writeSkillNumbers({42.7f});
    EffectsBrain* sender = fighter(false);
    // The hits below carry host and attackerId -1 even though the sender has been given an animal
    // id.
    sender->setAnimalID(0);
    EffectsBrain* enemy = fighter(true);
    VariantMap poison = row("TurnBuffPoison", 1, BUFF_RUN_TYPE_OPPOSING_TURN, 0, 3);
    poison["PoisonDamage"] = skillRef();
    auto* buff = static_cast<TurnBuffPoison*>(enemy->generateNormalBuff(poison, sender));
    ASSERT_NE(buff, nullptr);
    EXPECT_FLOAT_EQ(buff->getPoisonDamage(), 42.7f);

    for (int turn = 0; turn < 3; ++turn) endTurn(false);
    ASSERT_EQ(enemy->hits.size(), 3u);
    // Index 1 is the second hit, with the buff still running and its aura on the fighter.
    EXPECT_EQ(enemy->buffVfxAtHit[1], 1u);
    EXPECT_EQ(enemy->buffVfxAtHit[2], 0u) << "the last hit comes after the buff stopped";
    for (const CombatInfo& hit : enemy->hits) {
        // 42.7 is cut to a whole 42, not rounded to 43.
        EXPECT_EQ(hit.Damage, 42);
        EXPECT_EQ(hit.damageType, DAMAGE_TYPE_POISON);
        EXPECT_EQ(hit.host, -1);
        EXPECT_EQ(hit.attackerId, -1);
        EXPECT_EQ(hit.DamageBuffID, -1);
        EXPECT_EQ(hit.HitSoundType, -1);
        EXPECT_EQ(hit.HitPauseAppearFrame, 0);
        EXPECT_FALSE(hit.critical || hit.FloatFlag || hit.KnockbackFlag || hit.CanDropHealthFlag);
        EXPECT_FLOAT_EQ(hit.critDamageFactor, 1.0f);
        EXPECT_FLOAT_EQ(hit.armorFactor, 1.0f);
    }
    step({enemy});
    EXPECT_EQ(enemy->buffCount(), 0u);
    // One turn end beyond the limit: the removed buff must not hit a fourth time.
    endTurn(false);
    EXPECT_EQ(enemy->hits.size(), 3u);
}

TEST_F(BuffTest, TheTurnBuffKindsTakeTheSendersSkillNumberAndNothingWithoutASender) {
    writeSkillNumbers({7.0f, 0.25f});
    struct Case {
        const char* name;
        const char* className;
        const char* key;
        int curve;
        float armor;
        float damageRate;
    };
    // Curve 0 reads 7.0 and curve 1 reads 0.25; both reach the buff value with the sign turned, as
    // a loss.
    const Case cases[] = {
        {"armour break", "TurnBuffArmorBreak", "ArmorBreak", 0, -7.0f, 0.0f},
        {"weakness", "TurnBuffDamageReduce", "DamageReduce", 1, 0.0f, -0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useEffectsWorld();
        EffectsBrain* sender = fighter(false);
        EffectsBrain* gone = fighter(false);
        EffectsBrain* enemy = fighter(true);
        VariantMap buffRow = row(c.className, 1, 1, 0, 2);
        // Empties the row's own attributes, so the buff's value comes from the skill number alone.
        buffRow["AttributeBuff"] = VariantMap{};
        buffRow[c.key] = VariantMap{{"CurveID", c.curve}, {"SkillSlot", 0}};

        AttributeBuff* withSender = enemy->generateNormalBuff(buffRow, sender);
        EXPECT_TRUE(withSender->isNegativeBuff());
        EXPECT_FLOAT_EQ(withSender->getBuffValue().Armor, c.armor);
        EXPECT_FLOAT_EQ(withSender->getBuffValue().DamageRate, c.damageRate);

        // A held id would be refused with nullptr, so each buff given to this enemy needs its own.
        buffRow["BuffID"] = 2;
        AttributeBuff* none = enemy->generateNormalBuff(buffRow);
        EXPECT_FLOAT_EQ(none->getBuffValue().Armor, 0.0f);
        EXPECT_FLOAT_EQ(none->getBuffValue().DamageRate, 0.0f);

        // A sender that has left the battle reads as none.
        world->destroyBrain(gone);
        world->update(0.0f);
        buffRow["BuffID"] = 3;
        AttributeBuff* fromGone = enemy->generateNormalBuff(buffRow, gone);
        EXPECT_EQ(fromGone->getSenderBrain(), nullptr);
        EXPECT_FLOAT_EQ(fromGone->getBuffValue().Armor, 0.0f);
        EXPECT_EQ(withSender->getSenderBrain(), sender);
        // The two buffs whose value is 0 for want of a sender still count as negative.
        EXPECT_EQ(enemy->getNegativeBuffCount(), 3);
    }
}

// Both normal turn ends take 2 from the mirror side's 10 points, leaving 8 and then 6, although
// the second also ends the buff.
TEST_F(BuffTest, ParalysisDrainsItsShareOfTheProvisionAtEachTurnEndAndCountsMirrorTargets) {
    EffectsBrain* enemy = fighter(true);
    world->setActionPoint(10.0f, true);
    VariantMap paralysis = row("TurnBuffParalyze", 1, BUFF_RUN_TYPE_OPPOSING_TURN, 0, 2);
    paralysis["ParalyzeRate"] = 0.5f;
    ASSERT_NE(enemy->generateNormalBuff(paralysis), nullptr);
    EXPECT_TRUE(enemy->isParalyze());
    EXPECT_EQ(counter(kParalysedEnemies), 1);

    endTurn(false);
    EXPECT_FLOAT_EQ(world->getActionPoint(true), 8.0f) << "int(5 x 0.5) = 2";
    endTurn(false);
    EXPECT_FLOAT_EQ(world->getActionPoint(true), 6.0f) << "the last turn end drains too";
    EXPECT_EQ(journalCount("paralyze mirror"), 2);

    EffectsBrain* own = fighter(false);
    world->setActionPoint(10.0f, false);
    // The same row and id can be used again here, because a held id blocks a second buff on the
    // same fighter only.
    own->generateNormalBuff(paralysis);
    EXPECT_EQ(counter(kParalysedEnemies), 1) << "only mirror targets count";
    // For a normal fighter the opposing turn is the mirror side's, hence true here and false
    // above.
    endTurn(true);
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 8.0f);
    EXPECT_EQ(journalCount("paralyze normal"), 1);
}

// Both fighters get the same one-turn stun but only a mirror turn ends, so the normal fighter's
// stun runs out while the enemy's goes on. The button is already clear at the turn end, before the
// step that follows.
TEST_F(BuffTest, AStunCountsMirrorTargetsAndShowsOnTheNormalSidesButtonsUntilItRunsOut) {
    EffectsBrain* own = commanded(false);
    EffectsBrain* enemy = commanded(true);
    VariantMap stun = row("TurnBuffStun", 1, BUFF_RUN_TYPE_OPPOSING_TURN, 0, 1);

    ASSERT_NE(enemy->generateNormalBuff(stun), nullptr);
    EXPECT_EQ(counter(kStunnedEnemies), 1);
    EXPECT_FALSE(buttonOf(enemy)->isStunShown());
    ASSERT_NE(own->generateNormalBuff(stun), nullptr);
    EXPECT_EQ(counter(kStunnedEnemies), 1);
    EXPECT_TRUE(buttonOf(own)->isStunShown());

    endTurn(true);
    EXPECT_FALSE(buttonOf(own)->isStunShown()) << "the stun ran out at the mirror side's turn end";
    step({own, enemy});
    EXPECT_FALSE(own->isStun());
    EXPECT_TRUE(enemy->isStun());
}

TEST_F(BuffTest, TurnEndsPlayTheSoundAndTurnEffectsWhichStayUnregistered) {
    EffectsBrain* enemy = fighter(true);
    VariantMap buffRow = row("TurnBuff", 1, BUFF_RUN_TYPE_OPPOSING_TURN, 0, 2);
    buffRow["TurnVfxArray"] = VariantList{effect("tick")};
    buffRow["TurnEndSfxName"] = "SE_poison.mp3";
    AttributeBuff* buff = enemy->generateNormalBuff(buffRow);
    endTurn(false);
    // The fighter carries the aura and the turn effect; the buff itself has just the aura
    // registered.
    EXPECT_EQ(enemy->buffVfxCount(), 2u);
    EXPECT_EQ(buff->getRegisteredVfxCount(), 1u);
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_poison.mp3"});

    // Only plain file names reach the sound player.
    buffRow["BuffID"] = 2;
    buffRow["TurnEndSfxName"] = "../secret/SE_poison.mp3";
    auto* other = static_cast<TurnBuff*>(enemy->generateNormalBuff(buffRow));
    EXPECT_TRUE(other->getTurnEndSfxName().empty());
    EXPECT_TRUE(app.log().contains("buff turn-end sound"));
    // The second and last turn end of the first buff, which still plays its sound. The other
    // buff's name was refused and left empty, so the count goes from 1 to 2.
    endTurn(false);
    EXPECT_EQ(sounds().size(), 2u) << "one more from the first buff only";
}

// Without the reset the fourth tick would stop this 3-frame buff. With it, three more ticks pass,
// six in all, and the effect is still registered.
TEST_F(BuffTest, ResettingTheTimeRestartsTheFramesAndTheEffects) {
    EffectsBrain* brain = fighter(false);
    AttributeBuff* buff = brain->generateNormalBuff(row("AttributeBuff", 1, BUFF_RUN_TYPE_FRAME, 3));
    step({brain}, 3);
    buff->resetBuffTime();
    EXPECT_EQ(buff->getElapsedFrames(), 0);
    step({brain}, 3);
    EXPECT_EQ(buff->getRegisteredVfxCount(), 1u) << "three more ticks before it ends";
}

TEST_F(BuffTest, LeaderBuffsReadTheirRowAndTheSameRowGivenThreeTimesAddsUp) {
    writeTable("LeaderBuffList.plist", VariantList{VariantMap{{"ClassName", "LeaderAttributeBuff"},
                                                              {"BuffID", 4},
                                                              {"BuffRunType", 0},
                                                              {"BuffFrame", 1},
                                                              {"LeaderBuffFlag", 6},
                                                              {"AttributeBuff", VariantMap{{"BuffArmor", 5.0f}}}}});
    EffectsBrain* brain = fighter(false);
    // Unlike normal buffs, leader buffs are not refused for a held id, so three of 5 armour make
    // 15. BuffFrame is 1, yet all three still count after five steps.
    for (int i = 0; i < 3; ++i) {
        LeaderAttributeBuff* buff = brain->generateLeaderBuff(0);
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->getLeaderBuffFlag(), 6);
        EXPECT_EQ(buff->getBrain(), brain);
    }
    step({brain}, 5);
    EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Armor, 15.0f) << "leader buffs are never counted down";
}

TEST_F(BuffTest, TheBombFliesAtTheDrawnAngleOrItsMirrorAndABadRowThrowsNothingWild) {
    auto* bomb = LeaderAttributeBuffBomb::create();
    // Of the two bullets the first is taken, so the description holds class "A", angle 60 and
    // speed 10.
    bomb->setupWithProp(
        VariantMap{{"ClassName", "LeaderAttributeBuffBomb"},
                   {"BulletArray",
                    VariantList{VariantMap{{"BulletMaxAngle", 60}, {"BulletStartSpeed", 10.0f}, {"BulletClass", "A"}},
                                VariantMap{{"BulletClass", "B"}}}}});
    EXPECT_EQ(lookup(bomb->getBulletDesc(), "BulletClass").asString(), "A");
    struct Case {
        long angle, side;
        float x, y;
    };
    // Speed 10 at 30 degrees gives x = 10 cos 30 = 8.66 and y = 10 sin 30 = 5. A side draw of 50
    // keeps x and 51 turns its sign. An angle draw of 90 against the maximum of 60 wraps to 30.
    const Case cases[] = {
        {30, 50, 8.660254f, 5.0f}, {30, 51, -8.660254f, 5.0f}, {90, 0, 8.660254f, 5.0f}, {0, 99, -10.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle * 1000 + c.side);
        RandomSource::getInstance()->script({c.angle, c.side});
        const b2Vec2 v = bomb->computeStartSpeedVec();
        EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 0u) << "two draws, angle first";
        EXPECT_NEAR(v.x, c.x, 1e-5f);
        EXPECT_NEAR(v.y, c.y, 1e-5f);
    }

    auto* flat = LeaderAttributeBuffBomb::create();
    // The missing BulletMaxAngle reads as 0 and is logged, and the angle is 0 whatever the first
    // draw says. Both draws are still used up; 80 is above 50, so the speed of 4 becomes x = -4.
    flat->setupWithProp(VariantMap{{"BulletArray", VariantList{VariantMap{{"BulletStartSpeed", 4.0f}}}}});
    RandomSource::getInstance()->script({17, 80});
    const b2Vec2 v = flat->computeStartSpeedVec();
    EXPECT_EQ(RandomSource::getInstance()->scriptedLeft(), 0u);
    EXPECT_NEAR(v.x, -4.0f, 1e-5f) << "angle 0, mirrored by the second draw";
    EXPECT_NEAR(v.y, 0.0f, 1e-5f);
    EXPECT_TRUE(app.log().contains("BulletMaxAngle 0 below 1"));

    auto* narrow = LeaderAttributeBuffBomb::create();
    narrow->setupWithProp(VariantMap{{"BulletArray", VariantList{VariantMap{{"BulletMaxAngle", 1}}}}});
    // Called for what it logs; the vector is not needed.
    narrow->computeStartSpeedVec();
    EXPECT_FALSE(app.log().contains("BulletMaxAngle 1 below 1")) << "a maximum of 1 is valid";

    auto* empty = LeaderAttributeBuffBomb::create();
    // With no BulletArray at all the description stays empty, and the log names the buff by its
    // id.
    empty->setupWithProp(VariantMap{{"BuffID", 9}});
    EXPECT_TRUE(empty->getBulletDesc().empty());
    EXPECT_TRUE(app.log().contains("bomb buff 9: empty BulletArray"));
}

}  // namespace
