/*
 * Stores one bullet description from the buff's row and turns its speed and angle limit into a
 * randomly drawn launch velocity, mirrored left or right.
 */
#include "Battle/Effects/LeaderAttributeBuffBomb.h"

#include <cmath>

#include "Core/RandomSource.h"
#include "engine/base/Log.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Of 100 draws, this many keep the drawn angle; the rest mirror it.
constexpr int kKeepAngleDraws = 51;

}  // namespace

LeaderAttributeBuffBomb* LeaderAttributeBuffBomb::create() { return engine::createAndInit<LeaderAttributeBuffBomb>(); }

void LeaderAttributeBuffBomb::setupWithProp(engine::VariantMap row) {
    LeaderAttributeBuff::setupWithProp(row);
    const engine::VariantList& bullets = engine::lookup(row, "BulletArray").asList();
    if (bullets.empty()) {
        ENGINE_WARN("bomb buff %d: empty BulletArray, the bomb has no bullet", _buffID);
        // Drops the description of an earlier set-up, which would otherwise stay in use.
        _bulletDesc.clear();
        return;
    }
    _bulletDesc = bullets.front().asMap();
}

b2Vec2 LeaderAttributeBuffBomb::computeStartSpeedVec() {
    using engine::lookup;
    int maxAngle = lookup(_bulletDesc, "BulletMaxAngle").asInt();
    if (maxAngle < 1) {
        ENGINE_WARN("bomb buff %d: BulletMaxAngle %d below 1, thrown at angle 0", _buffID, maxAngle);
        maxAngle = 1;
    }
    RandomSource* random = RandomSource::getInstance();
    // Draw order matters: swapping the two calls would change the results for the same random
    // sequence.
    const int drawn = random->nextInt(maxAngle);
    const int keep = random->nextInt(100);
    // With a drawn angle of 40, a second draw of 50 keeps 40, while 51 gives 140, which flips the
    // horizontal direction and keeps the vertical speed.
    const int angle = keep < kKeepAngleDraws ? drawn : 180 - drawn;
    const double speed = lookup(_bulletDesc, "BulletStartSpeed").asFloat();
    const double radians = static_cast<double>(static_cast<float>(angle) / 180.0f) * kPi;
    return b2Vec2(static_cast<float>(speed * std::cos(radians)), static_cast<float>(speed * std::sin(radians)));
}
