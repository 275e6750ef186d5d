#pragma once
// A leader skill that rewards a team of one kind: every fighter of its own
// side gets the list once per fighter of AnimalType "ActiveAnimalType" in
// its side's group, as the running adventure, duel or rift record counts
// them.
//
// Ownership: as LeaderSkill. Main thread only.

#include "Battle/Effects/LeaderSkill.h"

class LeaderSkillSpecificUnit : public LeaderSkill {
public:
    static LeaderSkillSpecificUnit* create();

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    void applyBrainBuff() override;

protected:
    int _activeAnimalType = 0;
};
