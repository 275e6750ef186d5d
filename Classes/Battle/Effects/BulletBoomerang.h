#pragma once
// A move-damage bullet that flies out to its thrower's stay x, stays
// "StayFrame" ticks, and flies back with its horizontal speed reversed
// until it passes its start x, where it explodes as a plain bullet.
// Contacts change nothing; a distance or tick limit reached on the way
// explodes it as a plain bullet, so a boomerang that cannot come back still
// ends. The move zones keep coming in all three phases.
//
// Ownership: as Bullet. Main thread only.

#include "Battle/Effects/BulletMoveDamage.h"

class BulletBoomerang : public BulletMoveDamage {
public:
    enum Phase : int {
        PHASE_OUT = 0,
        PHASE_STAY = 1,
        PHASE_BACK = 2,
    };

    static BulletBoomerang* create();

    void setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                       bool isMirror) override;
    void updateMove() override;
    void handleExplode(b2Fixture* other) override;
    virtual void startStay();
    virtual void startBack();

    int getPhase() const { return _phase; }
    float getOutDistance() const { return _outDistance; }
    engine::Vec2 getStartPoint() const { return _startPoint; }

protected:
    int _stayFrame = 0;
    int _stayCounter = 0;
    float _outDistance = 0.0f;
    engine::Vec2 _startPoint;
    int _phase = PHASE_OUT;
};
