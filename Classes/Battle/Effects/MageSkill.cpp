/*
 * Replaces the origin point of a battle skill with a column over the target. Set-up fixes the
 * height and a first x, which generateOriginPoint may refresh.
 */
#include "Battle/Effects/MageSkill.h"

#include "Battle/Units/BrainMage.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

MageSkill* MageSkill::create() { return engine::createAndInit<MageSkill>(); }

void MageSkill::setupWithProp(engine::VariantMap row, Brain* owner) {
    BattleSkill::setupWithProp(std::move(row), owner);
    // Read from _row, since row has been moved from.
    _needChangeTargetPos = engine::lookup(_row, "NeedChangeTargetPos").asBool();
    if (owner && !dynamic_cast<BrainMage*>(owner))
        ENGINE_WARN("mage skill of fighter %d: the owner is no mage; its shots start above itself",
                    owner->getAnimalID());
    _targetX = readTargetX();
    const bool tablet = engine::Director::getInstance()->getTargetPlatform() == engine::kTargetPlatformTablet;
    // The sum is truncated, not each part: 103 + 10.7 gives 113.
    _shotY = static_cast<int>((tablet ? kTabletShotBaseHeight : kShotBaseHeight) +
                              engine::lookup(_row, "BulletPosY").asFloat());
}

int MageSkill::readTargetX() {
    if (auto* mage = dynamic_cast<BrainMage*>(_ownerBrain)) return static_cast<int>(mage->getTargetPosX());
    // The qualified call matters: a virtual one would reach the override below, which calls back
    // here without end when _needChangeTargetPos is set.
    return static_cast<int>(BattleSkill::generateOriginPoint().x);
}

engine::Vec2 MageSkill::generateOriginPoint() {
    if (_needChangeTargetPos) _targetX = readTargetX();
    return engine::Vec2(static_cast<float>(_targetX), static_cast<float>(_shotY));
}
