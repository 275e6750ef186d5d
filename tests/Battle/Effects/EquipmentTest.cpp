/*
 * Exercises the equipment effects a fighter wears, from the data row that describes them to the
 * numbers they give their owner. A row goes through the fighter's own set-up, the test then calls
 * the fighter's hooks for game start, turn start, turn end, item state end and reset in the order
 * it wants, and reads the result from the effect or from the fighter's buffed attributes. The
 * order of those calls is what most tests are about: a game start arms some kinds, a turn uses
 * them up, and a reset restores them.
 */
#include "Battle/Effects/EquipmentComboBonus.h"
#include "Battle/Effects/EquipmentDecreaseFloatDamage.h"
#include "Battle/Effects/EquipmentFirstTurnArmor.h"
#include "Battle/Effects/EquipmentFirstTurnCritRate.h"
#include "Battle/Effects/EquipmentFirstTurnDamage.h"
#include "Battle/Effects/EquipmentGut.h"
#include "Battle/Effects/EquipmentSpecificDamageType.h"
#include "EffectsFixture.h"

namespace {

class EquipmentTest : public EffectsFixture {
protected:
    // Worn through the fighter's own set-up of an equipment row; the effect
    // made is the last of its list.
    template <class Kind = Equipment>
    Kind* wear(EffectsBrain* brain, VariantMap row) {
        // The row is this function's own copy, so it can be moved away while callers wear the same
        // row again, on this fighter or another.
        brain->setupEquipment(std::move(row));
        // The count is read after the set-up, which puts the new effect at count - 1. An effect of
        // another class than Kind comes back as null.
        return dynamic_cast<Kind*>(brain->equipment(brain->equipmentCount() - 1));
    }
    // Only the attribute bonuses go inside EquipAttribute. Numbers of a particular kind, such as
    // ComboCount or LifeRateToAdd, belong at the top level, so tests add them to the returned map.
    static VariantMap row(const char* className, VariantMap attribute = {}) {
        return VariantMap{{"ClassName", className}, {"EquipAttribute", std::move(attribute)}};
    }
    // The world's hooks of a turn of one side: its start, then its end.
    void playTurn(std::initializer_list<Brain*> brains, bool mirrorSide) {
        // The flag names the side whose turn it is, not the side of the wearers, so a fighter can
        // be taken through the opposing turn too. All starts run before the first end.
        for (Brain* b : brains) mirrorSide ? b->playEquipMirrorTurnStartEffect() : b->playEquipNormalTurnStartEffect();
        for (Brain* b : brains) mirrorSide ? b->playEquipMirrorTurnEndEffect() : b->playEquipNormalTurnEndEffect();
    }
};

// ComboCount 5.9 acts as 5: a combo of 4 gives nothing and 5 gives the full bonus. The bonus is
// DamageExtraRate, 0.2, which replaces the row's 0.5 once a frame has run, and it stays 0.2 at 14
// instead of growing.
TEST_F(EquipmentTest, TheComboBonusHoldsFromItsComboOnAndDropsWithTheCombo) {
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror);
        useEffectsWorld();
        EffectsBrain* brain = fighter(mirror);
        VariantMap combo = row("EquipmentComboBonus", VariantMap{{"EquipDamageRate", 0.5f}});
        combo["ComboCount"] = 5.9f;
        combo["DamageExtraRate"] = 0.2f;
        Equipment* equipment = wear(brain, combo);
        EXPECT_FLOAT_EQ(equipment->getEquipAttribute().DamageRate, 0.5f) << "the row's value until the first frame";
        // The other side's combo is far above the threshold throughout, so an effect reading the
        // wrong side would show 0.2 at combo 0.
        effectsWorld()->setCombo(!mirror, 50);
        for (int value : {0, 4, 5, 14, 0}) {
            SCOPED_TRACE(value);
            effectsWorld()->setCombo(mirror, value);
            // The effect follows the combo frame by frame, so the new count shows only after a
            // tick.
            step({brain});
            EXPECT_FLOAT_EQ(brain->getBuffedAttribute().DamageRate, value >= 5 ? 0.2f : 0.0f);
        }
    }
}

// For this mirror fighter the damage and crit bonuses end with the mirror turn, and the armor
// bonus with the normal one. Reset brings all three values back, but a turn uses them up again
// only after another game start.
TEST_F(EquipmentTest, FirstTurnBonusesLastThroughTheOwnOrTheOpposingSidesFirstTurn) {
    EffectsBrain* enemy = fighter(true);
    auto* armor = wear<EquipmentFirstTurnArmor>(enemy, row("EquipmentFirstTurnArmor", {{"EquipArmorRate", 0.3f}}));
    auto* damage = wear<EquipmentFirstTurnDamage>(enemy, row("EquipmentFirstTurnDamage", {{"EquipDamageRate", 0.2f}}));
    auto* crit = wear<EquipmentFirstTurnCritRate>(enemy, row("EquipmentFirstTurnCritRate", {{"EquipCritRate", 0.1f}}));
    enemy->playEquipGameStartEffect();

    playTurn({enemy}, true);
    EXPECT_FLOAT_EQ(damage->getEquipAttribute().DamageRate, 0.0f) << "the mirror owner's own first turn is over";
    EXPECT_FLOAT_EQ(crit->getEquipAttribute().CritRate, 0.0f);
    EXPECT_FLOAT_EQ(armor->getEquipAttribute().ArmorRate, 0.3f) << "guards until the normal side has struck";
    playTurn({enemy}, false);
    EXPECT_FLOAT_EQ(armor->getEquipAttribute().ArmorRate, 0.0f);

    enemy->resetBrain();
    EXPECT_FLOAT_EQ(armor->getEquipAttribute().ArmorRate, 0.3f);
    EXPECT_FLOAT_EQ(damage->getEquipAttribute().DamageRate, 0.2f);
    EXPECT_FLOAT_EQ(crit->getEquipAttribute().CritRate, 0.1f);
    playTurn({enemy}, false);
    EXPECT_FLOAT_EQ(armor->getEquipAttribute().ArmorRate, 0.3f) << "not armed before the next game start";
    enemy->playEquipGameStartEffect();
    playTurn({enemy}, false);
    EXPECT_FLOAT_EQ(armor->getEquipAttribute().ArmorRate, 0.0f) << "the new area's first normal turn";
    EXPECT_FLOAT_EQ(damage->getEquipAttribute().DamageRate, 0.2f);
}

TEST_F(EquipmentTest, AnAreaChangeBeforeTheFirstTurnEndsKeepsTheFirstTurnBonus) {
    EffectsBrain* own = fighter(false);
    auto* damage = wear<EquipmentFirstTurnDamage>(own, row("EquipmentFirstTurnDamage", {{"EquipDamageRate", 0.2f}}));
    own->playEquipGameStartEffect();
    // A turn start alone does not use up the bonus; it is the turn end that does, and here the
    // reset comes first.
    own->playEquipNormalTurnStartEffect();
    // The area is won within the first turn: no turn end before the reset.
    own->resetBrain();
    own->playEquipGameStartEffect();
    EXPECT_FLOAT_EQ(damage->getEquipAttribute().DamageRate, 0.2f);
    playTurn({own}, false);
    EXPECT_FLOAT_EQ(damage->getEquipAttribute().DamageRate, 0.0f);
}

// Life grows by a share of the current life, not of the maximum 1000: 500 + 0.1 * 500 = 550, and
// for the enemy 200 + 0.1 * 200 = 220. A fighter at 0 stays at 0.
TEST_F(EquipmentTest, TurnStartKindsActOnlyAtTheirOwnersTurnsAndAccumulateThroughResets) {
    EffectsBrain* own = fighter(false, 1000.0f);
    own->setCurrentLifePoint(500.0f);
    VariantMap life = row("EquipmentTurnLife");
    life["LifeRateToAdd"] = 0.1f;
    wear(own, life);
    VariantMap armor = row("EquipmentTurnArmor", {{"EquipArmorRate", 1.0f}});
    armor["ArmorRateToAdd"] = 0.25f;
    Equipment* armorEffect = wear(own, armor);
    VariantMap damage = row("EquipmentTurnDamage");
    damage["DamageRateToAdd"] = 0.5f;
    Equipment* damageEffect = wear(own, damage);

    own->playEquipNormalTurnStartEffect();
    EXPECT_FLOAT_EQ(own->getCurrentLifePoint(), 550.0f);
    own->playEquipMirrorTurnStartEffect();
    EXPECT_FLOAT_EQ(own->getCurrentLifePoint(), 550.0f) << "not at the other side's turn";
    own->playEquipNormalTurnStartEffect();
    own->resetBrain();
    own->playEquipNormalTurnStartEffect();
    // Three own turn starts count, two before the reset and one after: 1.0 + 3 * 0.25 = 1.75 for
    // armor and 0 + 3 * 0.5 = 1.5 for damage. The mirror start between them adds nothing.
    EXPECT_FLOAT_EQ(armorEffect->getEquipAttribute().ArmorRate, 1.75f);
    EXPECT_FLOAT_EQ(damageEffect->getEquipAttribute().DamageRate, 1.5f);

    EffectsBrain* fallen = fighter(false, 1000.0f);
    fallen->setCurrentLifePoint(0.0f);
    wear(fallen, life);
    fallen->playEquipNormalTurnStartEffect();
    EXPECT_FLOAT_EQ(fallen->getCurrentLifePoint(), 0.0f);

    EffectsBrain* enemy = fighter(true, 1000.0f);
    enemy->setCurrentLifePoint(200.0f);
    wear(enemy, life);
    enemy->playEquipNormalTurnStartEffect();
    enemy->playEquipMirrorTurnStartEffect();
    EXPECT_FLOAT_EQ(enemy->getCurrentLifePoint(), 220.0f);
}

// The second startGut in a row changes nothing. The end of the item state closes the protection
// and leaves it spent, so a later startGut is ignored until resetBrain clears the used mark.
TEST_F(EquipmentTest, TheGutProtectsFromItsFirstCallToTheItemStateAndOnlyOncePerArea) {
    EffectsBrain* brain = fighter(false);
    auto* gut = wear<EquipmentGut>(brain, row("EquipmentGut"));
    EXPECT_FALSE(gut->getIsGutEffect());
    gut->startGut();
    gut->startGut();
    EXPECT_TRUE(gut->getIsGutEffect());
    brain->playEquipItemStateEndEffect();
    EXPECT_FALSE(gut->getIsGutEffect());
    gut->startGut();
    EXPECT_FALSE(gut->getIsGutEffect()) << "spent for this area";
    brain->resetBrain();
    EXPECT_FALSE(gut->isUsed());
    gut->startGut();
    EXPECT_TRUE(gut->getIsGutEffect());
}

TEST_F(EquipmentTest, InitialActionPointsGoToTheFirstRunningModeAtEveryGameStart) {
    VariantMap initAP = row("EquipmentInitAP");
    initAP["AddInitAP"] = 2;
    EffectsBrain* first = fighter(true);
    EffectsBrain* second = fighter(true);
    wear(first, initAP);
    wear(second, initAP);

    DualManager::getInstance()->setRunningDual(true);
    RiftManager::getInstance()->setIsRuningRift(true);
    // Taken as a baseline because the managers are shared instances. Two wearers with 2 points
    // each make the 4 expected below, and the second round makes it 8, since a reset takes nothing
    // back.
    const int before = DualManager::getInstance()->getGroupValue(true).initAP;
    for (Brain* brain : {first, second}) brain->playEquipGameStartEffect();
    EXPECT_EQ(DualManager::getInstance()->getGroupValue(true).initAP, before + 4);
    EXPECT_EQ(DualManager::getInstance()->getGroupValue(false).initAP, 0);
    EXPECT_EQ(RiftManager::getInstance()->getGroupValue(true).initAP, 0) << "only the first running mode";
    for (Brain* brain : {first, second}) {
        brain->resetBrain();
        brain->playEquipGameStartEffect();
    }
    EXPECT_EQ(DualManager::getInstance()->getGroupValue(true).initAP, before + 8) << "every game start adds again";

    // The dual mode wins while its flag is set, so it must be switched off before the rift gets
    // its 2 points. The same is done with each mode before the next one is tried.
    DualManager::getInstance()->setRunningDual(false);
    first->playEquipGameStartEffect();
    EXPECT_EQ(RiftManager::getInstance()->getGroupValue(true).initAP, 2);
    RiftManager::getInstance()->setIsRuningRift(false);
    ChallengeManager::getInstance()->setIsRuningChallenge(true);
    first->playEquipGameStartEffect();
    EXPECT_EQ(ChallengeManager::getInstance()->groupValue.initAP, 2);
    ChallengeManager::getInstance()->setIsRuningChallenge(false);
    adventure()->setIsRunningAdventure(true);
    const int adventureBefore = adventure()->getGroupValue().initAP;
    first->playEquipGameStartEffect();
    EXPECT_EQ(adventure()->getGroupValue().initAP, adventureBefore + 2) << "whichever side wears it";
}

// These kinds act at set-up, with no hook called. The owner starts at 1 bonus point to show that
// the 3 is added, not assigned, and two copies of the drop row sum to 5.5 + 5.5 = 11.
TEST_F(EquipmentTest, SetUpKindsChangeTheOwnerOnceAndTheReductionKindsKeepTheirRates) {
    EffectsBrain* brain = fighter(false);
    brain->setBonusApValue(1);
    VariantMap bonus = row("EquipmentBonusAp");
    bonus["ApToBonus"] = 3;
    wear(brain, bonus);
    EXPECT_EQ(brain->getBonusApValue(), 4);
    VariantMap drop = row("EquipmentDropHealth");
    drop["ExtraDropHealthAddRate"] = 5.5f;
    wear(brain, drop);
    wear(brain, drop);
    EXPECT_FLOAT_EQ(brain->getExtraDropHealthAddRate(), 11.0f);
    VariantMap floatDrop = row("EquipmentDecreaseFloat");
    floatDrop["FloatDecreaseRate"] = 0.25f;
    wear(brain, floatDrop);

    VariantMap inAir = row("EquipmentDecreaseFloatDamage");
    inAir["DamageRateToReduce"] = 0.2f;
    EXPECT_FLOAT_EQ(wear<EquipmentDecreaseFloatDamage>(brain, inAir)->getDamageRateToReduce(), 0.2f);
    VariantMap magic = row("EquipmentSpecificDamageType");
    magic["TargetDamageType"] = 2;
    magic["DamageRateToReduce"] = 0.3f;
    auto* specific = wear<EquipmentSpecificDamageType>(brain, magic);
    EXPECT_FLOAT_EQ(specific->getDamageRateToReduce(), 0.3f);
    EXPECT_TRUE(specific->isDamageTypeMatch(2));
    EXPECT_FALSE(specific->isDamageTypeMatch(0));
}

TEST_F(EquipmentTest, EveryKindAddsItsRowsBonusAndTheBaseHooksDoNothing) {
    EffectsBrain* brain = fighter(false);
    Equipment* plain =
        wear(brain, row("Equipment", {{"EquipArmor", 12.0f}, {"EquipBlock", 50.0f}, {"EquipLifeRecover", 4.0f}}));
    EXPECT_EQ(plain->getOwnerBrain(), brain);
    // Runs a normal, a mirror and a normal turn, so both sides' hooks are called on the plain
    // Equipment before its armor is checked.
    for (int i = 0; i < 3; ++i) playTurn({brain}, i % 2 == 1);
    brain->playEquipGameStartEffect();
    brain->playEquipItemStateEndEffect();
    brain->resetBrain();
    step({brain});
    EXPECT_FLOAT_EQ(plain->getEquipAttribute().Armor, 12.0f);
    EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Armor, 12.0f);
    // Armor reaches the fighter's buffed attributes, but the row's EquipBlock of 50 does not:
    // Block stays 0 there.
    EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Block, 0.0f);
}

}  // namespace
