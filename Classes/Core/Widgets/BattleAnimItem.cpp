/*
 * Replays an effect timeline at random intervals counted in update calls, not seconds. The layout
 * properties set the bounds, the first update draws a wait and plays at once, and later updates
 * count up to that wait, replay and draw again.
 */
#include "Core/Widgets/BattleAnimItem.h"

#include "Core/RandomSource.h"

BattleAnimItem* BattleAnimItem::create() { return engine::createAndInit<BattleAnimItem>(); }

BattleAnimItem::BattleAnimItem() {
    _frameCount = 0;
    _started = false;
    // Waits until the item is in the running scene.
    scheduleUpdate();
}

bool BattleAnimItem::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool BattleAnimItem::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                            const engine::Variant& value) {
    if (target != this) return false;
    if (name == "minWaitFrame")
        setMinWaitFrame(value.asInt());
    else if (name == "maxWaitFrame")
        setMaxWaitFrame(value.asInt());
    else
        return false;
    return true;
}

// With 30 and 60 the result is 30 to 59; equal or reversed bounds give the minimum without
// touching the random source.
int BattleAnimItem::computeTargetWaitFrame() {
    const int minWait = getMinWaitFrame();
    const int maxWait = getMaxWaitFrame();
    if (minWait >= maxWait) return minWait;
    RandomSource* random = RandomSource::getInstance();
    random->reseedFromClock();
    return minWait + random->nextInt(maxWait - minWait);
}

void BattleAnimItem::update(float) {
    if (!_started) {
        _targetWait = computeTargetWaitFrame();
        _started = true;
        widgets::runTimeline(this, "play_effect");
    }
    // A negative wait always returns here, so the effect plays only once. With a wait of 3, the
    // third update replays it.
    if (_frameCount > _targetWait) return;
    ++_frameCount;
    if (_frameCount < _targetWait) return;
    _targetWait = computeTargetWaitFrame();
    _frameCount = 0;
    widgets::runTimeline(this, "play_effect");
}
