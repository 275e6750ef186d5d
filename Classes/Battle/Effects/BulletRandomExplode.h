#pragma once
// A bullet whose explosion spawns, every "MaxDamageFrame" explosion ticks
// (the first in that tick), one of its explosion zones drawn at random
// with the effect of the same index ("ExplodeRandomVfxArray"), in place of
// the zones' own frames. Without explosion zones it spawns none (logged at
// set-up).
//
// Ownership: as Bullet. Main thread only.

#include "Battle/Effects/Bullet.h"

class BulletRandomExplode : public Bullet {
public:
    static BulletRandomExplode* create();

    void setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                       bool isMirror) override;
    void updateExplodeDamageZone() override;
    virtual void doRandomExplodeVfx(int index);

protected:
    int _damageCounter = 0;
    int _maxDamageFrame = 0;
    engine::VariantList _randomVfx;
};
