/*
 * Takes its angle from ShootBrainSkill::elevation but leaves it unsigned, so shots do not point
 * downward.
 */
#include "Battle/Effects/ShootStraightSkill.h"

#include "Battle/Effects/ShootBrainSkill.h"
#include "Battle/Units/BrainShooter.h"
#include "Battle/Units/Character.h"

ShootStraightSkill* ShootStraightSkill::create() { return engine::createAndInit<ShootStraightSkill>(); }

float ShootStraightSkill::computeAngle(const engine::VariantMap& entry) {
    // The cast gives null both for a missing owner and for another kind, so one check covers both.
    auto* shooter = dynamic_cast<BrainShooter*>(_ownerBrain);
    Character* character = shooter ? shooter->getCharacter() : nullptr;
    if (!character) return 0.0f;
    const engine::Vec2 start = character->getPosition() + computeOffset(entry);
    const float angle = ShootBrainSkill::elevation(start, shooter->getShootTargetPos(), shooter->getIsMirror());
    return angle < 0.0f ? 0.0f : angle;
}
