#pragma once
// The boomerang thrower: a mage whose boomerangs stay at the screen x of
// "BulletStayPosNormal" / "BulletStayPosMirror" (relative to the window
// centre) before they come back.
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/BrainMage.h"

class BrainBoomerang : public BrainMage {
public:
    static BrainBoomerang* create();

    void setupWithProp(const engine::VariantMap& row) override;
    virtual float getStayPosX();

protected:
    float _stayX = 0.0f;
};
