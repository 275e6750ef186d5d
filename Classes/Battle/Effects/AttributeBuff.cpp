/*
 * Counts a frame-timed attribute buff down to its removal and reads its bonus after the base
 * set-up.
 */
#include "Battle/Effects/AttributeBuff.h"

#include "Battle/Units/AttributeRow.h"
#include "Battle/Units/Brain.h"

AttributeBuff* AttributeBuff::create() { return engine::createAndInit<AttributeBuff>(); }

void AttributeBuff::tick(float) {
    if (_buffRunType != BUFF_RUN_TYPE_FRAME) return;
    // With BuffFrame 3, three ticks see 0, 1 and 2 and return; the fourth sees 3 and ends the
    // buff.
    const int elapsed = _elapsedFrames++;
    if (elapsed < _buffFrame) return;
    stopBuffEffect();
    // Last step, as the holder may let go of the buff here.
    if (_targetBrain) _targetBrain->removeBuff(this);
}

void AttributeBuff::setupWithProp(engine::VariantMap& row) {
    BaseBuff::setupWithProp(row);
    readBuffValue(row);
}

void AttributeBuff::readBuffValue(const engine::VariantMap& row) {
    _buffValue = AttributeRow::read(engine::lookup(row, "AttributeBuff").asMap(), "Buff");
}
