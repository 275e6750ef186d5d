#pragma once
// The pistol gunner: a gunner whose shots counted back from the last (0 the
// last) that its "LastShootID" list names take the last-shot variants of
// the level and raised skills ("SkillIDLastShootForward",
// "SkillIDLastShootAngle").
//
// Ownership: as Brain. Main thread only.

#include <vector>

#include "Battle/Units/BrainShooter.h"

class BrainShooterPistol : public BrainShooter {
public:
    static BrainShooterPistol* create();

    void setupWithProp(const engine::VariantMap& row) override;
    void computeSkillID() override;

protected:
    std::vector<int> _lastShootIDs;
    int _skillIDLastShootForward = 0;
    int _skillIDLastShootAngle = 0;
};
