#pragma once
// The teleporter: vanishes (its teleport animation), appears at its
// teleport target without gravity and strikes with its current skill, up to
// "MaxTeleportAttackTime" times while hasTarget allows, then returns (its
// teleport back animation) to where it left, with gravity again, and
// retreats. Each vanishing lasts its animation (two frames per animation
// frame, at least one). With 0 strikes it vanishes and returns.
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/Brain.h"

class BrainTeleport : public Brain {
public:
    enum Phase : int {
        PHASE_VANISH = 0,
        PHASE_STRIKE = 1,
        PHASE_RETURN = 2,
    };

    static BrainTeleport* create();

    void setupWithProp(const engine::VariantMap& row) override;
    bool tick(float dt) override;
    void startAttackState() override;
    // Where it strikes from (a body point, pixels); the origin of the
    // coordinates in the base.
    virtual engine::Vec2 getTeleportTarget();
    // Whether another strike may follow; always in the base.
    virtual bool hasTarget();

    void startRealAttackState();
    void startTeleportBackState();

    int getPhase() const { return _phase; }
    int getAttackCount() const { return _teleportAttackCount; }
    engine::Vec2 getOrigin() const { return _origin; }

protected:
    int teleportFrames(int animationFrames) const;
    void decide();

    engine::Vec2 _origin;
    int _maxTeleportAttackTime = 0;
    int _teleportAttackCount = 0;
    int _teleportDuration = 0;
    int _teleportCounter = 0;
    int _strikeCounter = 0;
    int _phase = PHASE_VANISH;
};
