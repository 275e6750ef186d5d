#pragma once
// A bullet that sticks to the first fighter whose combat sensor it touches
// and rides along at that fighter's body point plus its stick offset
// ("StickOffsetX", "StickOffsetY", the same on both sides), turned as it
// flew, until its distance or tick limit explodes it there as a plain
// bullet. The floor explodes it at once; so does the stuck fighter leaving
// the battle world.
//
// Ownership: as Bullet; the stuck fighter is kept by its BrainID, not held.
// Main thread only.

#include "Battle/Effects/Bullet.h"

class BulletStick : public Bullet {
public:
    static BulletStick* create();

    void setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                       bool isMirror) override;
    void handleExplode(b2Fixture* other) override;
    void updateMove() override;

    bool isStuck() const { return _stuck; }
    engine::Vec2 getStickOffset() const { return _stickOffset; }

protected:
    int _stuckID = 0;
    bool _stuck = false;
    engine::Vec2 _stickOffset;
};
