/*
 * Chains a slide action to a short per-frame wait, so the label is removed from update and not
 * from inside the action's own callback.
 */
#include "UIScene/Collection/SlideLabel.h"

#include "engine/scene/CallFunc.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/Sequence.h"

SlideLabel* SlideLabel::create() { return engine::createAndInit<SlideLabel>(); }

void SlideLabel::playMove() {
    // The target is taken from the position at the moment of the call, so position, MoveY and
    // MoveTime must be set before playMove.
    const engine::Vec2 to(getPosition().x, getPosition().y + _moveY);
    runAction(engine::Sequence::create(engine::MoveTo::create(_moveTime, to),
                                       engine::CallFunc::create([this] { moveEnd(); })));
}

void SlideLabel::moveEnd() {
    setVisible(false);
    _timer = 0.0f;
    scheduleUpdate();
}

void SlideLabel::update(float dt) {
    _timer += dt;
    if (_timer < kLinger) return;
    unscheduleAllCallbacks();
    removeFromParent();
}
