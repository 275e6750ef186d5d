#pragma once
// A skill in progress that also spawns the row's hit zones ("DamageZone")
// and bullets ("BulletArray") through its owner, each at its frame of the
// start phase. Level-dependent counts ("DamageZoneCount", "BulletCount")
// use only the first entries of a list, never more than the list holds.
// The shot geometry is virtual so the skill kinds can aim otherwise.
//
// Ownership: as RunningSkill. Main thread only.

#include <box2d/box2d.h>

#include "Battle/Effects/RunningSkill.h"
#include "engine/base/Geometry.h"

class BattleSkill : public RunningSkill {
public:
    static BattleSkill* create();

    void setupWithProp(engine::VariantMap row, Brain* owner) override;
    void tick(float dt) override;

    // "BulletRotation", degrees: 0 forward, growing upward.
    virtual float computeAngle(const engine::VariantMap& entry);
    // "BulletStartSpeed" along the angle, x mirrored on the mirror side; a
    // physics velocity.
    virtual b2Vec2 computeStartSpeedVec(const engine::VariantMap& bulletDesc, float angle);
    // ("BulletOffsetForward", mirrored; "BulletOffsetUp"), pixels.
    virtual engine::Vec2 computeOffset(const engine::VariantMap& entry);
    // The owner's sprite position plus its body offset.
    virtual engine::Vec2 generateOriginPoint();

    int getZoneCount() const { return _zoneCount; }
    int getBulletCount() const { return _bulletCount; }

protected:
    int _zoneCount = 0;
    int _bulletCount = 0;

private:
    int countOf(const char* listKey, const char* countKey) const;

    std::vector<TimedEntry> _zones;
    std::vector<TimedEntry> _bullets;
};
