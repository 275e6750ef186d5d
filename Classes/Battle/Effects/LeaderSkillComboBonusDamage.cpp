/*
 * Feeds the combo bonus into Damage: set-up reads the per-step amount, and applyBonus, called with
 * one buff, scales it by comboSteps().
 */
#include "Battle/Effects/LeaderSkillComboBonusDamage.h"

#include "Battle/Effects/LeaderAttributeBuff.h"

LeaderSkillComboBonusDamage* LeaderSkillComboBonusDamage::create() {
    return engine::createAndInit<LeaderSkillComboBonusDamage>();
}

void LeaderSkillComboBonusDamage::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkillComboBonus::setupWithProp(row, isMirror);
    _extra = engine::lookup(row, "ComboExtraDamage").asFloat();
}

void LeaderSkillComboBonusDamage::applyBonus(LeaderAttributeBuff* buff) {
    // 4 steps at 2.5 set 10; 0 steps set 0.
    buff->setDamage(static_cast<float>(comboSteps()) * _extra);
}
