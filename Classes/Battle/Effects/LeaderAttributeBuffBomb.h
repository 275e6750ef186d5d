#pragma once
// The leader buff that makes its holder drop bombs instead of health balls.
// Least form: the class its holder looks for, with the bomb's bullet
// description and launch velocity the holder hands to the battle world; the
// description and the launch angle come with the buffs.
//
// Ownership: as LeaderAttributeBuff. Main thread only.

#include <box2d/box2d.h>

#include "Battle/Effects/LeaderAttributeBuff.h"

class LeaderAttributeBuffBomb : public LeaderAttributeBuff {
public:
    static LeaderAttributeBuffBomb* create();

    virtual engine::VariantMap getBulletDesc() const { return _bulletDesc; }
    virtual void setBulletDesc(engine::VariantMap desc) { _bulletDesc = std::move(desc); }

    // The launch velocity of one bomb; (0, 0) in the least form.
    b2Vec2 computeStartSpeedVec();

protected:
    engine::VariantMap _bulletDesc;
};
