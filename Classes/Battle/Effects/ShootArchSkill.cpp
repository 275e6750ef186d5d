/*
 * Computes the launch velocity from the level-ground range formula, range = speed² · sin(2 ·
 * angle) / gravity, solved for speed. Ranges arrive in pixels and are converted to metres first.
 */
#include "Battle/Effects/ShootArchSkill.h"

#include <cmath>

#include "Battle/Units/BrainArcher.h"
#include "engine/base/Log.h"

namespace {

constexpr double kPixelsPerMetre = 32.0;
constexpr double kWorldGravity = 10.0;

}  // namespace

ShootArchSkill* ShootArchSkill::create() { return engine::createAndInit<ShootArchSkill>(); }

b2Vec2 ShootArchSkill::computeStartSpeedVec(const engine::VariantMap& bulletDesc, float angle) {
    auto* archer = dynamic_cast<BrainArcher*>(_ownerBrain);
    // Written as a negated range test so that NaN is refused too; at 0 and 90 degrees the divisor
    // below would vanish.
    if (!archer || !(angle > 0.0f && angle < 90.0f)) {
        ENGINE_WARN("arched shot at %.2f degrees%s: launched straight", static_cast<double>(angle),
                    archer ? "" : " by a fighter that is no archer");
        return BattleSkill::computeStartSpeedVec(bulletDesc, angle);
    }
    float length = archer->getArchLength();
    if (length < kMinArchLength) length = kMinArchLength;
    const double range = static_cast<double>(length) / kPixelsPerMetre;
    const double gravity = static_cast<double>(engine::lookup(bulletDesc, "GravityScale").asFloat()) * kWorldGravity;
    const double theta = static_cast<double>(angle / 180.0f) * M_PI;
    // For 320 px, gravity scale 1 and 45 degrees: range 10, gravity 10, divisor 1, so the speed is
    // 10.
    const double speed = std::sqrt(gravity * range / (2.0 * std::sin(theta) * std::cos(theta)));
    b2Vec2 v(static_cast<float>(std::cos(theta)), static_cast<float>(std::sin(theta)));
    // Only the horizontal part is mirrored; the climb is the same for both sides.
    if (archer->getIsMirror()) v.x = -v.x;
    return b2Vec2(static_cast<float>(v.x * speed), static_cast<float>(v.y * speed));
}
