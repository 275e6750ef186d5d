#pragma once
// The rapid-fire gunner: a pistol gunner whose first "MuteShootCount" shots
// use "MuteShootSkillID"; those shots come on top of its shot count, which
// also grows by half the skill number of "MaxShootCountAdd" (rounded down)
// at its level.
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/BrainShooterPistol.h"

class BrainShooterRapidFire : public BrainShooterPistol {
public:
    static BrainShooterRapidFire* create();

    void setupWithProp(const engine::VariantMap& row) override;
    void computeSkillID() override;

protected:
    int _muteShootCount = 0;
    int _muteShootSkillID = 0;
};
