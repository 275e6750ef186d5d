/*
 * Feeds the combo bonus into DamageRate: set-up reads the per-step amount, and applyBonus, called
 * with one buff, scales it by comboSteps().
 */
#include "Battle/Effects/LeaderSkillComboBonusDamageRate.h"

#include "Battle/Effects/LeaderAttributeBuff.h"

LeaderSkillComboBonusDamageRate* LeaderSkillComboBonusDamageRate::create() {
    return engine::createAndInit<LeaderSkillComboBonusDamageRate>();
}

void LeaderSkillComboBonusDamageRate::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkillComboBonus::setupWithProp(row, isMirror);
    _extra = engine::lookup(row, "ComboExtraDamageRate").asFloat();
}

void LeaderSkillComboBonusDamageRate::applyBonus(LeaderAttributeBuff* buff) {
    // 2 steps at 0.25 set 0.5; 0 steps set 0.
    buff->setDamageRate(static_cast<float>(comboSteps()) * _extra);
}
