/*
 * Aims each bullet by choosing a target point, measuring the unsigned angle to it with elevation,
 * and adding the sign from the heights of the two points.
 */
#include "Battle/Effects/ShootBrainSkill.h"

#include <cmath>

#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979323846f;
constexpr float kStraightDown = -90.0f;

}  // namespace

ShootBrainSkill* ShootBrainSkill::create() { return engine::createAndInit<ShootBrainSkill>(); }

float ShootBrainSkill::elevation(engine::Vec2 start, engine::Vec2 target, bool isMirror) {
    const engine::Vec2 a = target - start;
    const float length = a.length();
    // Too short to give a direction, and the length is a divisor below. The result cannot be
    // mistaken for an angle, since acos gives 0 to 180.
    if (length <= 1.0f) return -1.0f;
    const float cosine = (isMirror ? -a.x : a.x) / length;
    // Rounding can push the cosine just past 1 or -1, where acos would return NaN.
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, cosine))) * kRadiansToDegrees;
}

float ShootBrainSkill::computeAngle(const engine::VariantMap& entry) {
    Character* character = _ownerBrain ? _ownerBrain->getCharacter() : nullptr;
    if (!character) return BattleSkill::computeAngle(entry);
    const bool mirror = _ownerBrain->getIsMirror();
    const engine::Vec2 start = character->getPosition() + computeOffset(entry);
    engine::Vec2 target;
    Brain* enemy = _ownerBrain->findTargetBrain();
    if (enemy && enemy->getCharacter()) {
        target = enemy->getCharacter()->getBodyPoint();
    } else {
        const float defaultX = engine::lookup(_row, mirror ? "DefaultTargetXMirror" : "DefaultTargetXNormal").asFloat();
        target = engine::Vec2(defaultX + engine::Director::getInstance()->getWinSize().width / 2.0f, 0.0f);
    }
    const float angle = elevation(start, target, mirror);
    if (angle < 0.0f) return kStraightDown;
    // The arc cosine loses the up or down sense: from (0, 100) to (100, 0) on the normal side it
    // gives 45, returned here as -45.
    return start.y > target.y ? -angle : angle;
}
