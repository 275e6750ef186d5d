#pragma once
// The homing shooter: attacks like an archer (Idle after the attack
// duration, no walk back) and gives each homing bullet it makes its current
// target, drawn by its target weights.
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/Brain.h"

class BrainHoming : public Brain {
public:
    static BrainHoming* create();

    bool tick(float dt) override;
    Bullet* generateBullet(Character* character, int host, int attackerId, engine::Vec2 origin, b2Vec2 speed,
                           engine::Vec2 offset, const engine::VariantMap& row) override;
};
