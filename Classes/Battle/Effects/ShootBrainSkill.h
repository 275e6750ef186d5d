#pragma once
// A battle skill that aims its bullets from their start point at a living
// enemy drawn by the owner's target weights (Brain::findTargetBrain), or
// without one at ("DefaultTargetXNormal" / "DefaultTargetXMirror" + half the
// window width, 0). The angle is the signed elevation from the facing
// direction: negative toward a target below the start point, -90 (straight
// down) for a target within 1 px.
//
// Ownership: as RunningSkill. Main thread only.

#include "Battle/Effects/BattleSkill.h"

class ShootBrainSkill : public BattleSkill {
public:
    static ShootBrainSkill* create();

    float computeAngle(const engine::VariantMap& entry) override;

    // The angle between the facing direction and the line from start to
    // target, degrees, 0 to 180; -1 when the two are within 1 px.
    static float elevation(engine::Vec2 start, engine::Vec2 target, bool isMirror);
};
