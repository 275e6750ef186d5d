#pragma once
// The combo leader skill on DamageRate: each kept buff's DamageRate is the combo
// steps times "ComboExtraDamageRate", overwritten every frame.
//
// Ownership: as LeaderSkillComboBonus. Main thread only.

#include "Battle/Effects/LeaderSkillComboBonus.h"

class LeaderSkillComboBonusDamageRate : public LeaderSkillComboBonus {
public:
    static LeaderSkillComboBonusDamageRate* create();

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    void applyBonus(LeaderAttributeBuff* buff) override;

protected:
    float _extra = 0.0f;
};
