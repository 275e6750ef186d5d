/*
 * Checks how a fighter takes a hit, from the damage number to life, reactions, buffs, labels,
 * sounds and the answer to the attacker. Most tests build a target, fill a CombatInfo and then
 * call either one step, such as computeLifeReduce or a compute...Flag query, or
 * receieveCombatInfo, which runs the whole path. Results are read from the fighter and from what
 * the fixture collects: the hud journal, world effects, recorder entries, sounds and unused
 * scripted rolls. The mode managers are singletons, so a test that depends on a mode sets it with
 * runMode before the hit. Base attributes are changed by copy, write back and updateBuff, in that
 * order, before the hit is sent.
 */
#include <limits>
#include <string>
#include <vector>

#include "Battle/Effects/DefendSkillDebuffReduce.h"
#include "Battle/Effects/DefendSkillFloatReduce.h"
#include "Battle/Effects/DefendSkillKnockbackReduce.h"
#include "Battle/Effects/DefendSkillMagicReduce.h"
#include "Battle/Effects/DefendSkillMeleeReduce.h"
#include "Battle/Effects/DefendSkillShieldHitCount.h"
#include "Battle/Effects/DefendSkillShieldMaxDamange.h"
#include "Battle/Effects/EquipmentDecreaseFloatDamage.h"
#include "Battle/Effects/EquipmentGut.h"
#include "Battle/Effects/EquipmentSpecificDamageType.h"
#include "Battle/Effects/TurnBuffStun.h"
#include "HitFixture.h"

namespace {

// At most one mode runs at a time here; NO_MODE matches none of the comparisons in runMode and so
// switches all four off.
enum Mode { NO_MODE, ADVENTURE, DUEL, RIFT, CHALLENGE };

// Writes all four flags on each call, so choosing one mode also ends the one before. The case
// table relies on this, since its rows jump between modes within one test.
void runMode(Mode mode) {
    AdventureManager::getInstance()->setIsRunningAdventure(mode == ADVENTURE);
    DualManager::getInstance()->setRunningDual(mode == DUEL);
    RiftManager::getInstance()->setIsRuningRift(mode == RIFT);
    ChallengeManager::getInstance()->setIsRuningChallenge(mode == CHALLENGE);
}

// A defend skill with its label, as its description would give it.
template <class Kind>
Kind* defendSkill(const std::string& label, VariantList worldVfx = {}) {
    // The label is what the hud journal later shows as "label <name>", which lets a test tell
    // which skill took part. With the default empty effect list a skill still reduces and shows
    // its label but adds nothing to world->effects.
    Kind* skill = Kind::create();
    skill->setupWithDesc(VariantMap{{"BattleLabelName", label}, {"WorldVfxArray", std::move(worldVfx)}}, nullptr);
    return skill;
}

// Builds hits and targets whose factors are neutral, so that a test sees just the one it changes.
// Fighters come from makeFighter in the base fixture.
class ReceiveTest : public HitTest {
protected:
    // An attackerId of -1 matches no fighter, so by default nobody is answered, gains rage or
    // rolls for a critical hit. Tests that look at the attacker pass its getBrainID().
    CombatInfo hitOf(int damage, int damageType = 0, int attackerId = -1) {
        CombatInfo hit;
        hit.host = 0;
        hit.attackerId = attackerId;
        hit.Damage = damage;
        hit.damageType = damageType;
        return hit;
    }
    // A target with armour, animal type and state as given.
    HitBrain* target(bool isMirror, float armor = 0.0f, float armorRate = 1.0f) {
        // Rates are multiplied in, so 1 leaves a result unchanged. With Life 1000 the life lost is
        // easy to read: a plain hit of 120 leaves 880.
        CharacterAttribute attribute;
        attribute.Life = 1000;
        attribute.LifeRate = 1;
        attribute.Armor = armor;
        attribute.ArmorRate = armorRate;
        attribute.CritHitRate = 1;
        attribute.FloatFrameRate = 1;
        attribute.RageIncreaseRate = 1;
        return makeFighter(isMirror, 1, 300, attribute);
    }
    // Keeps the journal's order and picks lines that start with "damage ", so skill labels, which
    // start with "label ", don't disturb a comparison.
    std::vector<std::string> damageLabels() const {
        std::vector<std::string> labels;
        for (const std::string& line : hud->getJournal())
            if (line.rfind("damage ", 0) == 0) labels.push_back(line);
        return labels;
    }
};

struct ChainCase {
    const char* name;
    int damage;
    int damageType;
    float armor;
    bool critical;
    float critHitRate;
    float armorFactor;
    bool armorBreak;
    int animalType;
    BrainState state;
    Mode mode;
    bool targetMirror;
    float comboBonus;
    bool stunned;
    float expected;
};

// The order matters most at the end of the chain. In the last row 100 - 90 armour leaves 10, the
// weak type factor 0.8 makes it 8, and the floor of three tenths of the hit lifts it to 30. A
// floor applied before the type factor would give 24 instead.
TEST_F(ReceiveTest, TheDamageChainAppliesEachFactorInTurn) {
    const BrainState idle = BRAIN_STATE_IDLE;
    const BrainState floating = BRAIN_STATE_FLOAT_FLOAT;
    // Type factors are 1.5 for a strong match, 0.8 for a weak one and 1 for the same type; type 5
    // has none. Rows that test something else pair a type 0 hit with a type 0 animal, or use type
    // 5, so the type factor stays out of their result.
    const ChainCase cases[] = {
        {"poison ignores armour", 50, 5, 10, false, 1, 1, false, 0, idle, NO_MODE, false, 0, false, 50},
        {"armour above the hit leaves the floor", 100, 0, 200, false, 1, 1, false, 0, idle, NO_MODE, false, 0, false,
         30},
        {"a critical hit meets CritHitRate", 100, 0, 0, true, 0.5f, 1, false, 0, idle, NO_MODE, false, 0, false, 50},
        {"CritHitRate spares a plain hit", 100, 0, 0, false, 0.5f, 1, false, 0, idle, NO_MODE, false, 0, false, 100},
        {"the armour factor scales armour", 100, 0, 20, false, 1, 0.5f, false, 0, idle, NO_MODE, false, 0, false, 90},
        {"armour break ignores armour", 100, 0, 20, false, 1, 1, true, 0, idle, NO_MODE, false, 0, false, 100},
        {"an adventure's air rate on the mirror side", 100, 0, 0, false, 1, 1, false, 0, floating, ADVENTURE, true, 0,
         false, 150},
        {"no adventure air rate on the normal side", 100, 0, 0, false, 1, 1, false, 0, floating, ADVENTURE, false, 0,
         false, 100},
        {"a duel's air rate of the attacker's side", 100, 0, 0, false, 1, 1, false, 0, floating, DUEL, false, 0, false,
         200},
        {"a rift's air rate of the attacker's side", 100, 0, 0, false, 1, 1, false, 0, floating, RIFT, true, 0, false,
         250},
        {"a challenge's air rate", 100, 0, 0, false, 1, 1, false, 0, floating, CHALLENGE, false, 0, false, 300},
        {"no air rate outside the modes", 100, 0, 0, false, 1, 1, false, 0, floating, NO_MODE, false, 0, false, 100},
        {"a frozen fighter is not in the air but perfect", 100, 0, 0, false, 1, 1, false, 0, BRAIN_STATE_FREEZE,
         ADVENTURE, true, 0, false, 160},
        {"an adventure's stun rate on the mirror side", 100, 0, 0, false, 1, 1, false, 0, idle, ADVENTURE, true, 0,
         true, 200},
        {"a duel's stun rate of the attacker's side", 100, 0, 0, false, 1, 1, false, 0, idle, DUEL, false, 0, true,
         300},
        {"no stun rate in a rift", 100, 0, 0, false, 1, 1, false, 0, idle, RIFT, true, 0, true, 100},
        {"the attacker side's combo bonus", 100, 0, 0, false, 1, 1, false, 0, idle, NO_MODE, false, 0.5f, false, 150},
        {"melee beats type 1", 100, 0, 0, false, 1, 1, false, 1, idle, NO_MODE, false, 0, false, 150},
        {"melee is weak against type 2", 100, 0, 0, false, 1, 1, false, 2, idle, NO_MODE, false, 0, false, 80},
        {"melee against its own type", 100, 0, 0, false, 1, 1, false, 0, idle, NO_MODE, false, 0, false, 100},
        {"ranged beats type 2", 100, 1, 0, false, 1, 1, false, 2, idle, NO_MODE, false, 0, false, 150},
        {"ranged is weak against type 0", 100, 1, 0, false, 1, 1, false, 0, idle, NO_MODE, false, 0, false, 80},
        {"magic beats type 0", 100, 2, 0, false, 1, 1, false, 0, idle, NO_MODE, false, 0, false, 150},
        {"magic is weak against type 1", 100, 2, 0, false, 1, 1, false, 1, idle, NO_MODE, false, 0, false, 80},
        {"poison has no type factor", 100, 5, 0, false, 1, 1, false, 1, idle, NO_MODE, false, 0, false, 100},
        {"the floor comes after the factors", 100, 0, 90, false, 1, 1, false, 2, idle, NO_MODE, false, 0, false, 30},
    };
    // Each source gets its own rate, so the result shows which one was read: for a hit of 100 in
    // the air, 150 is the default group value, 200 the duel, 250 the rift and 300 the challenge.
    AdventureGroupValue duelSide;
    duelSide.airDamageRate = 2.0f;
    duelSide.stunDamageRate = 3.0f;
    AdventureGroupValue riftSide;
    riftSide.airDamageRate = 2.5f;
    AdventureGroupValue stunning;
    stunning.stunDamageRate = 2.0f;
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        runMode(c.mode);
        AdventureManager::getInstance()->setGroupValue(stunning);
        // The attacker is on the other side of the target.
        DualManager::getInstance()->setMirrorGroupValue(duelSide);
        // The target's own side keeps the default values. A lookup by the wrong side would then
        // show as 150 in the air instead of the duel's 200.
        DualManager::getInstance()->setNormalGroupValue(AdventureGroupValue());
        RiftManager::getInstance()->setNormalGroupValue(riftSide);
        RiftManager::getInstance()->setMirrorGroupValue(AdventureGroupValue());
        ChallengeManager::getInstance()->groupValue.airDamageRate = 3.0f;
        world->comboAttackBonus[c.targetMirror ? 0 : 1] = c.comboBonus;
        // A decoy on the target's own side. The bonus is added to 1, so reading this entry would
        // turn 100 into 800 in any row, while the attacker's 0.5 gives 150.
        world->comboAttackBonus[c.targetMirror ? 1 : 0] = 7.0f;

        HitBrain* brain = target(c.targetMirror, c.armor);
        // CritHitRate is changed on a copy of the base attribute, which has to be written back;
        // updateBuff follows so that the hit meets the new value.
        CharacterAttribute attribute = brain->getBaseAttribute();
        attribute.CritHitRate = c.critHitRate;
        brain->setBaseAttribute(attribute);
        brain->updateBuff();
        brain->setAnimalTypeValue(c.animalType);
        brain->setState(c.state);
        // Stunned rows leave the target in the idle state, so no air rate mixes in and the factor
        // seen is the stun rate alone, such as 100 x 2 = 200 in the adventure.
        if (c.stunned) brain->holdBuff(TurnBuffStun::create());
        CombatInfo hit = hitOf(c.damage, c.damageType);
        hit.critical = c.critical;
        hit.armorFactor = c.armorFactor;
        hit.ArmorBreakFlag = c.armorBreak;
        EXPECT_FLOAT_EQ(brain->computeLifeReduce(hit), c.expected);
    }
}

// The window is open while its counter is below its length: 2 of 10 gives 160, and 10 of 10
// already counts as closed and gives 100.
TEST_F(ReceiveTest, APerfectWindowMultipliesByOnePointSix) {
    HitBrain* brain = target(true);
    brain->setPerfectWindow(2, 10);
    CombatInfo hit = hitOf(100);
    EXPECT_FLOAT_EQ(brain->computeLifeReduce(hit), 160.0f);
    brain->setPerfectWindow(10, 10);
    EXPECT_FLOAT_EQ(brain->computeLifeReduce(hit), 100.0f);
}

// Equipment shares are added together before they are taken off. For magic in the air that is 100
// x (1 - 0.3 - 0.2) = 50, whereas multiplying them one by one would give 56.
TEST_F(ReceiveTest, EquipmentTakesItsShareInTheAirAndByDamageType) {
    HitBrain* brain = target(true);
    auto* byType = EquipmentSpecificDamageType::create();
    byType->setTargetDamageType(2);
    byType->setDamageRateToReduce(0.3f);
    auto* inAir = EquipmentDecreaseFloatDamage::create();
    inAir->setDamageRateToReduce(0.2f);
    brain->holdEquipment(byType);
    brain->holdEquipment(inAir);
    // With animal type 2 the magic hit has no type factor, so 70 and 50 show the equipment alone.
    // The melee hit is weak against this type and matches only the air item: 100 x 0.8 x 0.8 = 64.
    brain->setAnimalTypeValue(2);

    CombatInfo magic = hitOf(100, 2);
    EXPECT_NEAR(brain->computeLifeReduce(magic), 70.0f, 1e-4);
    brain->setState(BRAIN_STATE_FLOAT_FALL);
    EXPECT_NEAR(brain->computeLifeReduce(magic), 50.0f, 1e-4);
    CombatInfo melee = hitOf(100, 0);
    EXPECT_NEAR(brain->computeLifeReduce(melee), 64.0f, 1e-4) << "weak against type 2, then 0.2 off in the air";
}

// Poison skips armour but not equipment or the floor. A share of 0.9 would leave 5 of 50, and the
// floor of 0.3 x 50 raises that to 15.
TEST_F(ReceiveTest, APoisonHitNeverFallsBelowThreeTenthsOfItself) {
    HitBrain* brain = target(true, 10);
    auto* byType = EquipmentSpecificDamageType::create();
    byType->setTargetDamageType(5);
    byType->setDamageRateToReduce(0.9f);
    brain->holdEquipment(byType);
    CombatInfo poison = hitOf(50, 5);
    EXPECT_FLOAT_EQ(brain->computeLifeReduce(poison), 15.0f);
}

// Skills multiply, unlike equipment shares, which add up. Two skills of 0.5 leave a quarter of the
// hit, where adding them would leave nothing before the floor.
TEST_F(ReceiveTest, ReductionSkillsOfTheHitsKindMultiplyPlayTheirEffectsAndShowTheirLabels) {
    HitBrain* brain = target(true);
    auto* ward = defendSkill<DefendSkillMagicReduce>("magic", {VariantMap{{"VfxName", "ward"}}});
    auto* second = defendSkill<DefendSkillMagicReduce>("magic2");
    auto* melee = defendSkill<DefendSkillMeleeReduce>("melee");
    ward->setMagicReduceRate(0.5f);
    second->setMagicReduceRate(0.5f);
    melee->setMeleeReduceRate(0.1f);
    brain->holdDefendSkill(ward);
    brain->holdDefendSkill(second);
    // The floor hides the exact product in the damage, so a melee skill wrongly applied to the
    // magic hit would not change the 60. The journal is what catches it, as a "label melee" line
    // would appear.
    brain->holdDefendSkill(melee);
    brain->setAnimalTypeValue(2);

    CombatInfo magic = hitOf(200, 2);
    EXPECT_FLOAT_EQ(brain->computeLifeReduce(magic), 60.0f) << "200 x 0.25, then the floor of 60";
    EXPECT_EQ(hud->getJournal(), (std::vector<std::string>{"label magic", "label magic2"}));
    // Both magic skills took part, but just the first has an effect in its list, hence one entry.
    ASSERT_EQ(world->effects.size(), 1u);
    EXPECT_EQ(world->effects[0].layer, 1);
    EXPECT_EQ(world->effects[0].position, brain->getCharacter()->getPosition());

    // The animal type follows the ranged hit so that the type factor stays 1 and an untouched hit
    // reads as exactly 100.
    brain->setAnimalTypeValue(1);
    CombatInfo ranged = hitOf(100, 1);
    EXPECT_FLOAT_EQ(brain->computeLifeReduce(ranged), 100.0f);
    EXPECT_EQ(hud->getJournal().size(), 2u) << "no label for a kind the hit is not";
}

// An absorbed hit gives 0, so the floor of three tenths does not apply behind a shield. The limit
// is inclusive: 100 is absorbed whole, while 101 breaks the shield and passes in full, not just
// the 1 above the limit.
TEST_F(ReceiveTest, ShieldsAbsorbWhileWholeAndAMaxDamageShieldBreaksOnALargerHit) {
    HitBrain* brain = target(true);
    auto* maxShield = defendSkill<DefendSkillShieldMaxDamange>("max");
    maxShield->setMaxDamage(100);
    brain->holdDefendSkill(maxShield);
    CombatInfo hundred = hitOf(100);
    EXPECT_FLOAT_EQ(brain->computeLifeReduce(hundred), 0.0f);
    EXPECT_FALSE(maxShield->getIsBroken());
    CombatInfo more = hitOf(101);
    EXPECT_FLOAT_EQ(brain->computeLifeReduce(more), 101.0f);
    EXPECT_TRUE(maxShield->getIsBroken());

    // Held after the first shield has broken, so what stops the 5000 is this one. Once its flag is
    // set the full 5000 comes back although the target has 1000 life: computeLifeReduce does not
    // cap its result at the life left.
    auto* countShield = defendSkill<DefendSkillShieldHitCount>("count");
    brain->holdDefendSkill(countShield);
    CombatInfo big = hitOf(5000);
    EXPECT_FLOAT_EQ(brain->computeLifeReduce(big), 0.0f);
    countShield->setIsBroken(true);
    EXPECT_FLOAT_EQ(brain->computeLifeReduce(big), 5000.0f);
}

// Absorbing stops the hit after the reaction has been decided: life, damage label and answer are
// skipped, yet the behit flag remains. Moving the shield check ahead of the reaction would change
// that last part.
TEST_F(ReceiveTest, AnUnbrokenHitCountShieldEndsTheHitWithItsLabelAndNoAnswer) {
    HitBrain* attacker = makeFighter(false, 0, 100);
    attacker->setBonusApValue(9);
    world->setActionPointMax(100, false);
    HitBrain* brain = target(true);
    // Gives an answer something to roll for. The single scripted roll below would be used up if
    // the attacker were answered, so finding it unused shows that the answer was left out.
    attacker->setExtraDrops("0,100", "", {}, 2);
    brain->holdDefendSkill(defendSkill<DefendSkillShieldHitCount>("shield"));
    CombatInfo hit = hitOf(5000, 0, attacker->getBrainID());
    script({0});
    brain->receieveCombatInfo(hit);
    EXPECT_EQ(drawsLeft(), 1u) << "no answer, so no extra drop is tried";
    EXPECT_FLOAT_EQ(brain->getCurrentLifePoint(), 1000.0f);
    EXPECT_EQ(hud->getJournal(), std::vector<std::string>{"label shield"});
    EXPECT_TRUE(brain->behitFlag()) << "the reaction stands";
}

// Follows one plain hit through both fighters. Animal type 1 meets damage type 1, so all 120
// arrive: 1000 - 120 = 880, and the recover weight is the life share, 880 / 1000. Rage is cut to a
// whole number, 21 x 1.5 = 31.5 giving 31.
TEST_F(ReceiveTest, AHitTakesLifeShowsItsLabelCountsTheComboAndAnswersTheAttacker) {
    writeTable("Animal_ID.plist", VariantList{VariantMap{{"Name", "Fox"}, {"RageSkillEnable", true}}});
    HitBrain* attacker = makeFighter(false, 0, 100);
    CharacterAttribute attribute = attacker->getBaseAttribute();
    attribute.RageIncreaseRate = 1.5f;
    attacker->setBaseAttribute(attribute);
    attacker->updateBuff();
    HitBrain* brain = target(true);
    brain->setLabelAppearOffset(engine::Vec2(0, 30));
    brain->setAnimalTypeValue(1);
    CombatInfo hit = hitOf(120, 1, attacker->getBrainID());
    hit.RagePerHit = 21;
    hit.HitSoundType = 2;
    brain->receieveCombatInfo(hit);

    EXPECT_FLOAT_EQ(brain->getCurrentLifePoint(), 880.0f);
    EXPECT_EQ(brain->getBehitCount(), 1);
    EXPECT_EQ(brain->lastDamageType(), 1);
    EXPECT_EQ(damageLabels(), std::vector<std::string>{"damage 120 type 1"});
    // Index 0 is the normal side, the same indexing as comboAttackBonus in the damage table.
    EXPECT_EQ(world->combos[0], 1) << "the hit counts for the attacker's side";
    EXPECT_EQ(attacker->getRagePoint(), 31) << "int(21 x 1.5)";
    EXPECT_EQ(attacker->getHitCount(), 1);
    EXPECT_TRUE(brain->behitFlag());
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_battle_pierce_behit.mp3"});
    EXPECT_FLOAT_EQ(brain->getLifeRecoverWeight(), 0.88f);
}

// Freezing makes the hit perfect without any window being set: 100 x 1.6 = 160. The label also
// says "air", although the adventure's air rate is not part of the 160, so the label and the
// damage chain treat a frozen target differently.
TEST_F(ReceiveTest, AFrozenTargetTakesAPerfectHit) {
    runMode(ADVENTURE);
    HitBrain* attacker = makeFighter(false, 0, 100);
    // The second list holds the drops for perfect hits and the first is left empty. The loot entry
    // can therefore appear only if the answer passes on that the hit was perfect; the scripted 0
    // makes the roll succeed.
    attacker->setExtraDrops("", "3,100", {}, 0);
    HitBrain* brain = target(true);
    brain->setState(BRAIN_STATE_FREEZE);
    CombatInfo hit = hitOf(100, 0, attacker->getBrainID());
    script({0});
    brain->receieveCombatInfo(hit);
    EXPECT_FLOAT_EQ(brain->getCurrentLifePoint(), 840.0f);
    EXPECT_EQ(damageLabels(), std::vector<std::string>{"damage 160 type 0 air perfect"});
    EXPECT_EQ(recorder->entries, std::vector<std::string>{"perfect hit mirror"});
    EXPECT_EQ(journal.count("perfect loot 3"), 1) << "the answer says perfect";
}

// The cut comes before the damage chain, which is why 20 can stand although the floor of a hit of
// 100 would be 30. The type conditions cut each other damage type, poison included, and the type 1
// rows show that a normal side target is cut as well.
TEST_F(ReceiveTest, AdventureConditionsCutTheDamageToAFifth) {
    struct Case {
        AdvCondition condition;
        bool targetMirror;
        int normalCombo;
        int damageType;
        float expected;
    };
    // The guard covers mirror targets up to and including a normal side combo of 100 and ends at
    // 101. A normal side target takes full damage even at combo 0.
    const Case cases[] = {
        {ADV_CONDITION_MIRROR_GUARD, true, 100, 0, 20},       {ADV_CONDITION_MIRROR_GUARD, true, 101, 0, 100},
        {ADV_CONDITION_MIRROR_GUARD, false, 0, 0, 100},       {ADV_CONDITION_ONLY_DAMAGE_TYPE_0, true, 0, 1, 20},
        {ADV_CONDITION_ONLY_DAMAGE_TYPE_0, true, 0, 0, 100},  {ADV_CONDITION_ONLY_DAMAGE_TYPE_1, false, 0, 2, 20},
        {ADV_CONDITION_ONLY_DAMAGE_TYPE_1, false, 0, 1, 100}, {ADV_CONDITION_ONLY_DAMAGE_TYPE_2, true, 0, 5, 20},
        {ADV_CONDITION_ONLY_DAMAGE_TYPE_2, true, 0, 2, 100},  {ADV_CONDITION_AIR_DAMAGE, true, 0, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "condition " << c.condition << " type " << c.damageType);
        runMode(ADVENTURE);
        AdventureManager::getInstance()->setupAdvCondition(c.condition);
        AdventureManager::getInstance()->setGroupValue(AdventureGroupValue());
        // A fresh target is made for each row, so the life lost is measured from 1000, but the
        // combo lives in the world and has to be set again.
        world->setCombo(c.normalCombo, false);
        HitBrain* brain = target(c.targetMirror);
        // A hit of the target's own type has no type factor.
        brain->setAnimalTypeValue(c.damageType == 5 ? 0 : c.damageType);
        CombatInfo hit = hitOf(100, c.damageType);
        brain->receieveCombatInfo(hit);
        EXPECT_FLOAT_EQ(1000.0f - brain->getCurrentLifePoint(), c.expected);
    }
    // The condition is left set while no mode runs. A type 1 hit would lose 20 under it; losing
    // the full 100 shows that the running flag is checked too.
    AdventureManager::getInstance()->setupAdvCondition(ADV_CONDITION_ONLY_DAMAGE_TYPE_0);
    runMode(NO_MODE);
    HitBrain* brain = target(true);
    brain->setAnimalTypeValue(1);
    CombatInfo hit = hitOf(100, 1);
    brain->receieveCombatInfo(hit);
    EXPECT_FLOAT_EQ(brain->getCurrentLifePoint(), 900.0f) << "only while the adventure runs";
}

// A plain reaction starts only from the first four states. A new float needs a target that is not
// rising, floating or falling, while a reset needs one that floats or falls; during the rise
// neither applies. FLOAT_END already counts as landed for floats and knockbacks.
TEST_F(ReceiveTest, ReactionFlagsFollowTheTargetsState) {
    struct Case {
        BrainState state;
        bool behit, floats, floatReset, knockback, magnet;
    };
    // Every reaction flag of the hit is set; freeze follows the hit alone.
    const Case cases[] = {
        {BRAIN_STATE_IDLE, true, true, false, true, true},
        {BRAIN_STATE_SP_IDLE, true, true, false, true, true},
        {BRAIN_STATE_RETREAT, true, true, false, true, true},
        {BRAIN_STATE_BEHIT, true, true, false, true, true},
        {BRAIN_STATE_ATTACK, false, true, false, true, true},
        {BRAIN_STATE_SPAWN, false, true, false, true, true},
        {BRAIN_STATE_MAGNET, false, true, false, false, true},
        {BRAIN_STATE_KNOCKBACK_RISE, false, true, false, true, true},
        {BRAIN_STATE_FLOAT_RISE, false, false, false, false, true},
        {BRAIN_STATE_FLOAT_FLOAT, false, false, true, false, true},
        {BRAIN_STATE_FLOAT_FALL, false, false, true, false, true},
        {BRAIN_STATE_FLOAT_END, false, true, false, true, true},
        {BRAIN_STATE_FREEZE, false, true, false, false, true},
    };
    // One fighter serves all rows because each query depends on the state just set and on the hit
    // passed in, not on an earlier row.
    HitBrain* brain = target(true);
    CombatInfo all = hitOf(10);
    all.FloatFlag = all.FloatResetFlag = all.KnockbackFlag = all.MagnetFlag = all.FreezeFlag = true;
    // The counterpart with no flags set shows that the state alone starts no float, knockback or
    // freeze. The magnet is the exception: being in the air is enough.
    CombatInfo none = hitOf(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        brain->setState(c.state);
        EXPECT_EQ(brain->computeBehitFlag(all), c.behit);
        EXPECT_EQ(brain->computeFloatFlag(all), c.floats);
        EXPECT_EQ(brain->computeFloatResetFlag(all), c.floatReset);
        EXPECT_EQ(brain->computeKnockbackFlag(all), c.knockback);
        EXPECT_EQ(brain->computeMagnetFlag(all), c.magnet);
        EXPECT_TRUE(brain->computeFreezeFlag(all));
        EXPECT_FALSE(brain->computeFloatFlag(none));
        EXPECT_FALSE(brain->computeKnockbackFlag(none));
        EXPECT_FALSE(brain->computeFreezeFlag(none));
        EXPECT_EQ(brain->computeMagnetFlag(none), brain->isInAir()) << "a fighter in the air is pulled by every hit";
    }
}

// Resistance and skill multiply on the speed: 10 x 0.8 x 0.5 = 4 forward and 20 x 0.8 x 0.5 = 8
// up. The direction comes from the target's side, positive x for a mirror target and negative for
// a normal one.
TEST_F(ReceiveTest, AFloatIsSlowedByTheTargetsResistanceItsSkillsAndPointsAwayFromTheAttacker) {
    for (bool isMirror : {false, true}) {
        SCOPED_TRACE(isMirror);
        HitBrain* brain = target(isMirror);
        // The first rate is for floats and the second for knockbacks. The 0.5 must leave this
        // float alone; if it were used too, the forward speed would be 2.
        brain->setDecreaseRates(0.2f, 0.5f);
        CharacterAttribute attribute = brain->getBaseAttribute();
        attribute.FloatFrameRate = 1.5f;
        brain->setBaseAttribute(attribute);
        brain->updateBuff();
        auto* reduce = defendSkill<DefendSkillFloatReduce>("float");
        reduce->setFloatReduceRate(0.5f);
        brain->holdDefendSkill(reduce);
        CombatInfo hit = hitOf(10);
        hit.FloatFlag = true;
        hit.FloatVelocityForward = 10;
        hit.FloatVelocityUp = 20;
        hit.FloatFrame = 31;
        brain->receieveCombatInfo(hit);
        ASSERT_TRUE(brain->floatFlag());
        EXPECT_NEAR(brain->floatVelocity().x, isMirror ? 4.0f : -4.0f, 1e-5);
        EXPECT_NEAR(brain->floatVelocity().y, 8.0f, 1e-5);
        // The skill does not shorten the float, and the cut to a whole number happens twice: 31 x
        // 0.8 = 24.8 becomes 24, then 24 x 1.5 = 36. Cutting once at the end would give 37.
        EXPECT_EQ(brain->floatFrames(), 36) << "int(int(31 x 0.8) x 1.5)";
    }
    EXPECT_EQ(hud->getJournal(),
              (std::vector<std::string>{"label float", "damage 10 type 0", "label float", "damage 10 type 0"}));
}

// Products of table numbers beyond the int range saturate rather than overflow.
TEST_F(ReceiveTest, FloatFramesAndRageFromHugeRatesStopAtTheLargestInt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    writeTable("Animal_ID.plist", VariantList{VariantMap{{"Name", "Fox"}, {"RageSkillEnable", true}}});
    HitBrain* attacker = makeFighter(false, 0, 100);
    CharacterAttribute rates = attacker->getBaseAttribute();
    rates.RageIncreaseRate = 1e30f;
    attacker->setBaseAttribute(rates);
    attacker->updateBuff();
    HitBrain* brain = target(true);
    rates = brain->getBaseAttribute();
    rates.FloatFrameRate = 1e30f;
    brain->setBaseAttribute(rates);
    brain->updateBuff();
    CombatInfo hit = hitOf(10, 0, attacker->getBrainID());
    hit.RagePerHit = 1;
    hit.FloatFlag = true;
    hit.FloatFrame = 30;
    brain->receieveCombatInfo(hit);
    ASSERT_TRUE(brain->floatFlag());
    EXPECT_EQ(brain->floatFrames(), kLargest);
    EXPECT_EQ(attacker->getRagePoint(), Brain::kMaxRagePoint);

    // A falling target takes the reset path even though FloatFlag is still set. Keeping 1 - (-1) =
    // 2 times the largest int would overflow without the limit, and so would adding the huge rage
    // gain to a bar that is already full.
    brain->setState(BRAIN_STATE_FLOAT_FALL);
    hit.FloatResetFlag = true;
    hit.FloatResetFrame = kLargest;
    brain->setDecreaseRates(-1.0f, 0.0f);  // a keep of 2, as no set-up leaves it
    brain->receieveCombatInfo(hit);
    EXPECT_EQ(brain->floatFrames(), kLargest);
    EXPECT_EQ(attacker->getRagePoint(), Brain::kMaxRagePoint) << "the largest gain again, at full rage";
}

// The reset uses the same factors as a new float: 5 x 0.8 x 0.5 = 2 forward and int(21 x 0.8) = 16
// frames. The skill still halves the speed; just its label is left out, which separates this from
// a new float.
TEST_F(ReceiveTest, AFloatResetRenewsAFloatInProgressWithoutALabel) {
    HitBrain* brain = target(true);
    brain->setDecreaseRates(0.2f, 0.0f);
    auto* reduce = defendSkill<DefendSkillFloatReduce>("float");
    reduce->setFloatReduceRate(0.5f);
    brain->holdDefendSkill(reduce);
    brain->setState(BRAIN_STATE_FLOAT_FALL);
    CombatInfo hit = hitOf(10);
    hit.FloatFlag = true;
    hit.FloatResetFlag = true;
    hit.FloatResetVelocityForward = 5;
    hit.FloatResetVelocityUp = 10;
    hit.FloatResetFrame = 21;
    brain->receieveCombatInfo(hit);
    EXPECT_TRUE(brain->floatFlag());
    EXPECT_NEAR(brain->floatVelocity().x, 2.0f, 1e-5);
    EXPECT_NEAR(brain->floatVelocity().y, 4.0f, 1e-5);
    EXPECT_EQ(brain->floatFrames(), 16);
    EXPECT_EQ(hud->getJournal(), std::vector<std::string>{"damage 10 type 0 air"});
}

// One hit may carry several reactions, and receieveCombatInfo stores the numbers of each without
// choosing between them. Knockback is reduced like a float, with the second rate: 8 x 0.75 x 0.5 =
// 3, negative for a normal side target.
TEST_F(ReceiveTest, KnockbackMagnetFreezeAndPerfectNumbersComeFromTheHit) {
    HitBrain* brain = target(false);
    brain->setDecreaseRates(0.0f, 0.25f);
    auto* reduce = defendSkill<DefendSkillKnockbackReduce>("knock");
    reduce->setKnockbackReduceRate(0.5f);
    brain->holdDefendSkill(reduce);
    CombatInfo hit = hitOf(10);
    hit.origin = engine::Vec2(420, 90);
    hit.KnockbackFlag = true;
    hit.KnockbackVelocityForward = 8;
    hit.KnockbackVelocityUp = 4;
    hit.MagnetFlag = true;
    hit.MagnetForce = 0.3f;
    hit.MagnetFrame = 12;
    hit.FreezeFlag = true;
    hit.FreezeFrame = 40;
    hit.PerfectStartFlag = true;
    hit.PerfectFrame = 25;
    brain->receieveCombatInfo(hit);

    ASSERT_TRUE(brain->knockbackFlag());
    EXPECT_NEAR(brain->knockbackVelocity().x, -3.0f, 1e-5) << "away from the attacker on the normal side";
    EXPECT_NEAR(brain->knockbackVelocity().y, 1.5f, 1e-5);
    ASSERT_TRUE(brain->magnetFlag());
    EXPECT_FLOAT_EQ(brain->magnetForce(), 0.3f);
    EXPECT_EQ(brain->magnetFrames(), 12);
    // The pull aims at the x of the hit's origin, so origin has to be set on hits that use the
    // magnet.
    EXPECT_FLOAT_EQ(brain->magnetTargetX(), 420.0f);
    ASSERT_TRUE(brain->freezeFlag());
    EXPECT_EQ(brain->freezeFrames(), 40);
    // A start is only noted as pending, with its length stored. The reset further down acts at
    // once: the counter goes from 7 back to 0 and the length becomes 30.
    EXPECT_TRUE(brain->pendingPerfectStart());
    EXPECT_EQ(brain->perfectFrame(), 25);
    EXPECT_EQ(hud->getJournal().front(), "label knock");

    // An open window restarts on a reset hit.
    brain->setPerfectWindow(7, 25);
    CombatInfo reset = hitOf(10);
    reset.PerfectResetFlag = true;
    reset.PerfectFrame = 30;
    brain->receieveCombatInfo(reset);
    EXPECT_EQ(brain->perfectCounter(), 0);
    EXPECT_EQ(brain->perfectFrame(), 30);
    EXPECT_FALSE(brain->pendingPerfectStart());
}

// The buff lands when the roll is greater than the evade rate in percent, so an equal roll evades
// and a rate of 0 still evades on a roll of 0.
TEST_F(ReceiveTest, AHitBuffIsEvadedUnlessTheRollExceedsTheEvadeRate) {
    writeTable("BuffList.plist", VariantList{VariantMap{{"ClassName", "AttributeBuff"}, {"BuffID", 3}}});
    HitBrain* brain = target(true);
    CombatInfo hit = hitOf(10);
    // Selects the buff by its row in the table, not by its BuffID, which is 3 here.
    hit.DamageBuffID = 0;
    script({0});
    brain->receieveCombatInfo(hit);
    EXPECT_EQ(brain->buffCount(), 0u) << "a roll of 0 evades even with BuffEvadeRate 0";
    script({1});
    brain->receieveCombatInfo(hit);
    EXPECT_EQ(brain->buffCount(), 1u);
    EXPECT_EQ(drawsLeft(), 0u);

    HitBrain* guarded = target(true);
    auto* reduce = defendSkill<DefendSkillDebuffReduce>("debuff");
    reduce->setDebuffReduceRate(0.3f);
    guarded->holdDefendSkill(reduce);
    CharacterAttribute attribute = guarded->getBaseAttribute();
    attribute.BuffEvadeRate = 0.2f;
    guarded->setBaseAttribute(attribute);
    guarded->updateBuff();
    // The fighter's own rate and the skill's rate are added: 0.2 + 0.3 gives 50 percent, so 50
    // evades and 51 lands. Combining them as 1 - 0.8 x 0.7 would give 44 and let the roll of 50
    // land.
    script({50, 51});
    guarded->receieveCombatInfo(hit);
    EXPECT_EQ(guarded->buffCount(), 0u);
    EXPECT_EQ(hud->getJournal().back(), "damage 10 type 0") << "after the debuff label";
    EXPECT_EQ(hud->getJournal()[hud->getJournal().size() - 2], "label debuff");
    guarded->receieveCombatInfo(hit);
    EXPECT_EQ(guarded->buffCount(), 1u);
}

// Float, knockback, buff and sound are all requested by the hit, so their absence comes from the
// kill and not from an empty record. The label still shows the full 100 although just 50 life was
// left, and the points go from 10 to 10 + 7 = 17.
TEST_F(ReceiveTest, AKillStartsNoReactionRollsNoBuffPlaysNoSoundAndGivesTheBonusPoints) {
    HitBrain* attacker = makeFighter(false, 0, 100);
    attacker->setBonusApValue(7);
    world->setActionPointMax(100, false);
    world->setActionPoint(10, false);
    HitBrain* brain = target(true);
    brain->setCurrentLifePoint(50);
    CombatInfo hit = hitOf(100, 0, attacker->getBrainID());
    hit.FloatFlag = true;
    hit.KnockbackFlag = true;
    hit.DamageBuffID = 0;
    hit.HitSoundType = 1;
    script({0});
    brain->receieveCombatInfo(hit);

    EXPECT_EQ(drawsLeft(), 1u) << "no buff roll";
    EXPECT_FLOAT_EQ(brain->getCurrentLifePoint(), 0.0f);
    EXPECT_TRUE(brain->behitFlag());
    EXPECT_FALSE(brain->floatFlag());
    EXPECT_FALSE(brain->knockbackFlag());
    EXPECT_EQ(brain->buffCount(), 0u);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(damageLabels(), std::vector<std::string>{"damage 100 type 0"});
    EXPECT_EQ(recorder->entries, std::vector<std::string>{"death mirror"});
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 17.0f);

    // The death is reported during the hit itself, but the state changes on the next tick. Code
    // that runs between the two sees a fighter with no life that is not yet in a dead state.
    brain->tick(GameLayer::kFrameTime);
    EXPECT_EQ(brain->getCurrentBrainState(), BRAIN_STATE_DEAD_RISE) << "the death starts in the next step";
}

// An id of -1 and an id that belongs to no fighter must behave alike. The bystander is set up to
// profit from each part of an answer, so crediting the wrong fighter would show in its hit count,
// rage or points.
TEST_F(ReceiveTest, WithoutAnAttackerThereIsNoFirstHitCriticalNoRageAndNoAnswer) {
    writeTable("Animal_ID.plist", VariantList{VariantMap{{"Name", "Fox"}, {"RageSkillEnable", true}}});
    HitBrain* bystander = makeFighter(false, 0, 100);
    bystander->setEnableFirstHit(true);
    bystander->setFirstHitCritRate(1.0f);
    bystander->setBonusApValue(5);
    world->setActionPointMax(100, false);
    HitBrain* brain = target(true);
    brain->setCurrentLifePoint(10);
    for (int attackerId : {-1, 99}) {
        CombatInfo hit = hitOf(100, 0, attackerId);
        hit.RagePerHit = 50;
        // A first hit critical would use this roll, so it has to be left over at the end of the
        // round.
        script({0});
        // The hit of the round before was lethal, and a fighter without life ignores hits, so life
        // is restored before each one.
        brain->setCurrentLifePoint(10);
        brain->receieveCombatInfo(hit);
        EXPECT_EQ(drawsLeft(), 1u);
        // Drops the unused roll so that the next round starts with exactly one again.
        RandomSource::getInstance()->clearScript();
    }
    EXPECT_EQ(bystander->getHitCount(), 0);
    EXPECT_EQ(bystander->getRagePoint(), 0);
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 0.0f);
}

// The record is passed by reference and the adventure cut is written into it. A second fighter
// given the same record starts from 20 and takes 20 x 0.2 = 4, so the order of targets matters; a
// caller that wants equal damage needs a fresh copy for each.
TEST_F(ReceiveTest, AFighterWithoutLifeIgnoresHitsAndTheNextFighterGetsTheRecordAsLeft) {
    HitBrain* gone = target(true);
    gone->setCurrentLifePoint(0);
    CombatInfo hit = hitOf(100, 1);
    gone->receieveCombatInfo(hit);
    EXPECT_EQ(gone->getBehitCount(), 0);
    EXPECT_TRUE(hud->getJournal().empty());

    runMode(ADVENTURE);
    AdventureManager::getInstance()->setupAdvCondition(ADV_CONDITION_ONLY_DAMAGE_TYPE_0);
    HitBrain* first = target(true);
    HitBrain* second = target(true);
    // Matches the damage type of the hit, so 20 and 4 show the cut alone without a type factor.
    first->setAnimalTypeValue(1);
    second->setAnimalTypeValue(1);
    first->receieveCombatInfo(hit);
    EXPECT_EQ(hit.Damage, 20);
    second->receieveCombatInfo(hit);
    EXPECT_EQ(hit.Damage, 4) << "cut again from what the first fighter left";
    EXPECT_FLOAT_EQ(second->getCurrentLifePoint(), 996.0f);
}

// Types 0 to 4 map to the files in this order. The loop also sends -1 and 5, which must play
// nothing: seven hits, five sounds.
TEST_F(ReceiveTest, EachHitSoundTypePlaysItsFile) {
    const std::vector<std::string> files{"SE_battle_normal_behit.mp3", "SE_battle_slash_behit.mp3",
                                         "SE_battle_pierce_behit.mp3", "SE_battle_blunt_behit.mp3",
                                         "SE_battle_explode_behit.mp3"};
    HitBrain* brain = target(true);
    for (int type = -1; type <= 5; ++type) {
        CombatInfo hit = hitOf(1);
        hit.HitSoundType = type;
        brain->receieveCombatInfo(hit);
    }
    EXPECT_EQ(sounds(), files);
    // Clears the sounds collected so far, so the check below sees just the hit on the attacking
    // target, which shows no plain reaction.
    engine::SimpleAudioEngine::getInstance()->reset();
    brain->setState(BRAIN_STATE_ATTACK);
    CombatInfo quiet = hitOf(1);
    brain->receieveCombatInfo(quiet);
    EXPECT_TRUE(sounds().empty()) << "no reaction, no sound";
}

// BehitVfx is keyed by the damage type written as a string. Type 2 picks "burn" and leaves "slash"
// unused, and the effect is placed at the hit's impactPoint rather than at the fighter.
TEST_F(ReceiveTest, ImpactEffectsOfTheHitsDamageTypePlayAtTheImpactPoint) {
    HitBrain* brain = target(true);
    brain->setupWithProp(VariantMap{
        {"BehitVfx", VariantMap{{"0", VariantMap{{"VfxName", "slash"}}}, {"2", VariantMap{{"VfxName", "burn"}}}}}});
    brain->setState(BRAIN_STATE_IDLE);
    CombatInfo hit = hitOf(1, 2);
    hit.impactPoint = engine::Vec2(310, 140);
    brain->receieveCombatInfo(hit);
    ASSERT_EQ(world->effects.size(), 1u);
    EXPECT_EQ(engine::lookup(world->effects[0].desc, "VfxName").asString(), "burn");
    EXPECT_EQ(world->effects[0].position, engine::Vec2(310, 140));
    EXPECT_EQ(world->effects[0].layer, 1);
    EXPECT_TRUE(world->effects[0].mirrored);
}

// The two sides are kept apart and indexed by the position given to makeFighter. Losing 250 of
// 1000 stores 0.75 under normal position 2, and losing 400 stores 0.6 under mirror position 3.
TEST_F(ReceiveTest, AdventureLifeRatesAreWrittenForTheFightersPosition) {
    runMode(ADVENTURE);
    HitBrain* player = makeFighter(false, 2, 100);
    HitBrain* enemy = makeFighter(true, 3, 300);
    CombatInfo hit = hitOf(250);
    player->receieveCombatInfo(hit);
    hit = hitOf(400);
    enemy->receieveCombatInfo(hit);
    EXPECT_FLOAT_EQ(AdventureManager::getInstance()->getLifeRateWithPosition(2), 0.75f);
    EXPECT_FLOAT_EQ(AdventureManager::getInstance()->getMirrorLifeRateWithPosition(3), 0.6f);
}

// reduceLife returns the life it counts as taken: 999 when the gut stops at 1 life and 0 while the
// effect lasts. Without the gut a lethal 5 returns 5 although 1 life was left, so the return value
// can exceed the real loss.
TEST_F(ReceiveTest, TheGutKeepsOneLifeWhileItsEffectLastsThenALethalHitKills) {
    HitBrain* brain = target(false);
    auto* gut = EquipmentGut::create();
    brain->holdEquipment(gut);
    EXPECT_EQ(brain->reduceLife(5000.0f), 999);
    EXPECT_FLOAT_EQ(brain->getCurrentLifePoint(), 1.0f);
    EXPECT_EQ(brain->reduceLife(5.0f), 0);
    EXPECT_FLOAT_EQ(brain->getCurrentLifePoint(), 1.0f);
    // The item state ends the effect; the gut is spent.
    gut->setIsGutEffect(false);
    EXPECT_EQ(brain->reduceLife(5.0f), 5);
    EXPECT_FLOAT_EQ(brain->getCurrentLifePoint(), 0.0f);
}

}  // namespace
