#pragma once
// A bullet that drops a hit zone of its "MoveDamageZone" list every
// "DamageZoneDelayFrame" moving ticks (the first in that tick, every tick
// for 1 or less) and passes through fighters and the floor; only its
// distance or tick limit explodes it, as a plain bullet.
//
// Ownership: as Bullet. Main thread only.

#include "Battle/Effects/Bullet.h"

class BulletMoveDamage : public Bullet {
public:
    static BulletMoveDamage* create();

    void setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                       bool isMirror) override;
    void tick(float dt) override;
    void handleExplode(b2Fixture* other) override;
    // The entry of the move zone list dropped next.
    virtual int getMoveDamageZoneID();

    int getDelayCounter() const { return _delayCounter; }

protected:
    engine::VariantList _moveDamageZones;
    int _damageZoneDelayFrame = 0;
    int _delayCounter = 0;
};
