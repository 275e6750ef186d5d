#pragma once
// A battle skill whose bullets are launched at the speed that carries them,
// under their gravity ("GravityScale" of the bullet description, times the
// world's 10), to the archer's range (BrainArcher::getArchLength, at least
// 90 px) at the launch height, along "BulletRotation". An angle outside
// (0, 90) degrees, or an owner that is no archer, launches straight as the
// battle skill does (logged).
//
// Ownership: as RunningSkill. Main thread only.

#include "Battle/Effects/BattleSkill.h"

class ShootArchSkill : public BattleSkill {
public:
    static constexpr float kMinArchLength = 90.0f;

    static ShootArchSkill* create();

    b2Vec2 computeStartSpeedVec(const engine::VariantMap& bulletDesc, float angle) override;
};
