#pragma once
// A battle skill that aims its bullets from their start point at the
// gunner's shot target point (BrainShooter::getShootTargetPos), never below
// the horizontal: a target below gives the same upward angle as one as far
// above; 0 (straight ahead) for a target within 1 px or an owner that is no
// gunner.
//
// Ownership: as RunningSkill. Main thread only.

#include "Battle/Effects/BattleSkill.h"

class ShootStraightSkill : public BattleSkill {
public:
    static ShootStraightSkill* create();

    float computeAngle(const engine::VariantMap& entry) override;
};
