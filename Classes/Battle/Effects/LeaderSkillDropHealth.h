#pragma once
// A leader skill that makes its side's hits knock out more health balls:
// every fighter of its own side gets "HealthDropRate" as an added health-drop
// chance. It gives no buffs.
//
// Ownership: as LeaderSkill. Main thread only.

#include "Battle/Effects/LeaderSkill.h"

class LeaderSkillDropHealth : public LeaderSkill {
public:
    static LeaderSkillDropHealth* create();

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    void applyBrainBuff() override;

protected:
    int _healthDropRate = 0;
};
