#pragma once
// The homing teleporter: a fixed-point teleporter that gives each homing
// bullet it makes its current target, drawn by its target weights.
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/BrainTeleportFixpoint.h"

class BrainTeleportHoming : public BrainTeleportFixpoint {
public:
    static BrainTeleportHoming* create();

    Bullet* generateBullet(Character* character, int host, int attackerId, engine::Vec2 origin, b2Vec2 speed,
                           engine::Vec2 offset, const engine::VariantMap& row) override;
};
