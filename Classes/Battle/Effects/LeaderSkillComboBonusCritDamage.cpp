/*
 * Feeds the combo bonus into CritDamage: set-up reads the per-step amount, and applyBonus, called
 * with one buff, scales it by comboSteps().
 */
#include "Battle/Effects/LeaderSkillComboBonusCritDamage.h"

#include "Battle/Effects/LeaderAttributeBuff.h"

LeaderSkillComboBonusCritDamage* LeaderSkillComboBonusCritDamage::create() {
    return engine::createAndInit<LeaderSkillComboBonusCritDamage>();
}

void LeaderSkillComboBonusCritDamage::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkillComboBonus::setupWithProp(row, isMirror);
    _extra = engine::lookup(row, "ComboExtraCritDamage").asFloat();
}

void LeaderSkillComboBonusCritDamage::applyBonus(LeaderAttributeBuff* buff) {
    // 3 steps at 0.5 set 1.5; 0 steps set 0.
    buff->setCritDamage(static_cast<float>(comboSteps()) * _extra);
}
