#pragma once
// An arched hitting bullet that steers toward a target fighter from its
// "HomingAppearFrame"-th tick on: each tick "HomingForce" toward the
// target's body point is added to its velocity, capped at "HomingMaxSpeed"
// (physics units per second). Once the target has died or left the battle
// the bullet flies on as an arched bullet for good.
//
// Ownership: as Bullet; the target is kept by its BrainID, not held. Main
// thread only.

#include "Battle/Effects/BulletArch.h"

class BulletHoming : public BulletArch {
public:
    static BulletHoming* create();

    void setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                       bool isMirror) override;
    void tick(float dt) override;
    void updateMove() override;
    // Called by the homing fighters after they made the bullet; null for none.
    virtual void setTargetBrain(Brain* target);

    bool isHomingOn() const { return _homingOn; }
    bool isHomingStarted() const { return _homingStarted; }

protected:
    // The target while it is in the battle world; null once it has left.
    Brain* targetBrain() const;

    int _targetID = 0;
    bool _hasTarget = false;
    int _homingAppearFrame = 0;
    bool _homingOn = false;
    bool _homingStarted = false;
    float _homingForce = 0.0f;
    float _homingMaxSpeed = 0.0f;
};
