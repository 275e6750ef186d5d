#pragma once
// The targeting mage: its spells start above its target's body point x
// (drawn by its target weights), or at the screen x of
// "DefaultTargetXNormal" / "DefaultTargetXMirror" (relative to the window
// centre) without a target.
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/BrainMage.h"

class BrainMageTarget : public BrainMage {
public:
    static BrainMageTarget* create();

    void setupWithProp(const engine::VariantMap& row) override;
    float getTargetPosX() override;

protected:
    float _defaultTargetX = 0.0f;
};
