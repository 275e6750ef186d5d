#pragma once
// The turn leader skill with a rage amount: it keeps "AddRagePoint" and
// otherwise acts as LeaderSkillTurn.
//
// Ownership: as LeaderSkill. Main thread only.

#include "Battle/Effects/LeaderSkillTurn.h"

class LeaderSkillTurnRage : public LeaderSkillTurn {
public:
    static LeaderSkillTurnRage* create();

    void setupWithProp(engine::VariantMap row, bool isMirror) override;

    float getAddRagePoint() const { return _addRagePoint; }

protected:
    float _addRagePoint = 0.0f;
};
