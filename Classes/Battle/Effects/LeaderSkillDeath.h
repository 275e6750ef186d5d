#pragma once
// A leader skill of revenge: for every fighter that has left the battle
// since the last frame, each target fighter gets the whole list once more.
//
// Ownership: as LeaderSkill. Main thread only.

#include "Battle/Effects/LeaderSkill.h"

class LeaderSkillDeath : public LeaderSkill {
public:
    static LeaderSkillDeath* create();

    // Both remember how many fighters the battle holds.
    void applyBrainBuff() override;
    void resetLeaderSkill() override;
    void tick(float dt) override;

protected:
    int countBrains() const;

    int _unitCount = 0;
};
