#pragma once
// The cluster archer: an archer that aims 150 px past its target (or past
// its default range) and keeps the target's body point x, where its cluster
// bullets burst (-10000 once it measured with no target; unchanged when it
// found none to measure).
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/BrainArcher.h"

class BrainArcherCluster : public BrainArcher {
public:
    static constexpr float kBeyondTarget = 150.0f;
    static constexpr float kNoTargetX = -10000.0f;

    static BrainArcherCluster* create();

    float getArchLength() override;
    virtual float getTargetExplodeX();
    virtual float computeTargetLength(Brain* target);

protected:
    float _targetExplodeX = 0.0f;
};
