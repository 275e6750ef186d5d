#pragma once
// The combo leader skill on Damage: each kept buff's Damage is the combo
// steps times "ComboExtraDamage", overwritten every frame.
//
// Ownership: as LeaderSkillComboBonus. Main thread only.

#include "Battle/Effects/LeaderSkillComboBonus.h"

class LeaderSkillComboBonusDamage : public LeaderSkillComboBonus {
public:
    static LeaderSkillComboBonusDamage* create();

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    void applyBonus(LeaderAttributeBuff* buff) override;

protected:
    float _extra = 0.0f;
};
