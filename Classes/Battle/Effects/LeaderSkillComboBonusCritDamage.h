#pragma once
// The combo leader skill on CritDamage: each kept buff's CritDamage is the combo
// steps times "ComboExtraCritDamage", overwritten every frame.
//
// Ownership: as LeaderSkillComboBonus. Main thread only.

#include "Battle/Effects/LeaderSkillComboBonus.h"

class LeaderSkillComboBonusCritDamage : public LeaderSkillComboBonus {
public:
    static LeaderSkillComboBonusCritDamage* create();

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    void applyBonus(LeaderAttributeBuff* buff) override;

protected:
    float _extra = 0.0f;
};
