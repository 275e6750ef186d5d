#pragma once
// The leader buff that makes its holder throw a bomb where it would drop a
// health ball: it keeps the bomb's bullet description and draws each bomb's
// launch velocity.
//
// Ownership: as LeaderAttributeBuff. Main thread only.

#include <box2d/box2d.h>

#include "Battle/Effects/LeaderAttributeBuff.h"

class LeaderAttributeBuffBomb : public LeaderAttributeBuff {
public:
    static LeaderAttributeBuffBomb* create();

    // The leader-buff set-up, then the first map of "BulletArray" as the
    // bullet description (an empty list keeps an empty one, logged).
    void setupWithProp(engine::VariantMap row) override;
    virtual engine::VariantMap getBulletDesc() const { return _bulletDesc; }
    virtual void setBulletDesc(engine::VariantMap desc) { _bulletDesc = std::move(desc); }

    // Two draws from the random source, in order: an angle a below
    // "BulletMaxAngle" degrees, then d below 100; the bomb flies at a when
    // d < 51, else at 180 - a, with "BulletStartSpeed". A maximum below 1
    // counts as 1 (logged), so the angle is 0 and both draws still happen.
    b2Vec2 computeStartSpeedVec();

protected:
    engine::VariantMap _bulletDesc;
};
