/*
 * Takes its animation name from the layout and loops those frames once setupAnim is called, so the
 * name must be assigned before that call.
 */
#include "UIScene/BattleGroup/BattleArrowItem.h"

#include "engine/base/Ref.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/RepeatForever.h"

BattleArrowItem* BattleArrowItem::create() { return engine::createAndInit<BattleArrowItem>(); }

bool BattleArrowItem::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                             const engine::Variant& value) {
    // Another node's property, or another name, is left untaken and reported with false.
    if (target != this || name != "animName") return false;
    _animName = value.asString();
    return true;
}

void BattleArrowItem::setupAnim() {
    engine::Animation* animation = engine::Animation::createWithNumberedFrames(_animName, 1.0f / 30.0f);
    // If no animation comes back, the arrow stays a still sprite.
    if (animation) runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}
