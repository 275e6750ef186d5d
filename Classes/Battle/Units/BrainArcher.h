#pragma once
// The archer: attacks from where it stands with its current skill and,
// once the attack duration has passed, stops its skills and goes Idle
// without walking back. Its arched shots take their range from
// getArchLength: the horizontal distance to its target's body point, or
// "DefaultTargetRange" without a target.
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/Brain.h"

class BrainArcher : public Brain {
public:
    static BrainArcher* create();

    void setupWithProp(const engine::VariantMap& row) override;
    bool tick(float dt) override;
    // Draws the target (findTargetBrain).
    virtual float getArchLength();

    float getDefaultTargetRange() const { return _defaultTargetRange; }

protected:
    float _defaultTargetRange = 0.0f;
};
