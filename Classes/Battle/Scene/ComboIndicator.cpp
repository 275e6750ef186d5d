/*
 * Turns a description map into two motions of the combo label and plays them on demand. setupEnter
 * has to come first, since it stores the entrance's end points and builds the shake that the play
 * methods use. Both motions share one tag, which is how each finds out that the label is already
 * moving and gives way.
 */
#include "Battle/Scene/ComboIndicator.h"

#include <vector>

#include "engine/scene/MoveBy.h"
#include "engine/scene/MoveTo.h"

using engine::lookup;

ComboIndicator* ComboIndicator::create() { return engine::createAndInit<ComboIndicator>(); }

void ComboIndicator::setupEnter(const engine::VariantMap& desc) {
    _enterStart = engine::Vec2(lookup(desc, "EnterX").asFloat(), lookup(desc, "EnterY").asFloat());
    _enterEnd = engine::Vec2(lookup(desc, "FinalX").asFloat(), lookup(desc, "FinalY").asFloat());
    _enterDuration = lookup(desc, "EnterDuration").asFloat();
    std::vector<engine::FiniteTimeAction*> moves;
    for (const engine::Variant& entry : lookup(desc, "ShakeDesc").asList()) {
        const engine::VariantMap& move = entry.asMap();
        // The moves are relative, so the label ends where it started if they add up to zero, such
        // as X 6 followed by X -6.
        moves.push_back(engine::MoveBy::create(lookup(move, "T").asFloat(),
                                               engine::Vec2(lookup(move, "X").asFloat(), lookup(move, "Y").asFloat())));
    }
    _shake = engine::Sequence::create(moves);
    if (_shake) _shake->setTag(kMotionTag);
}

void ComboIndicator::playEnter() {
    if (getActionByTag(kMotionTag)) return;
    setPosition(_enterStart);
    engine::MoveTo* enter = engine::MoveTo::create(_enterDuration, _enterEnd);
    enter->setTag(kMotionTag);
    runAction(enter);
}

void ComboIndicator::playShake() {
    // Null before setupEnter, in which case a shake request does nothing.
    if (!_shake || getActionByTag(kMotionTag)) return;
    // A fresh copy each time: the kept sequence is the pattern.
    engine::Sequence* shake = _shake->clone();
    shake->setTag(kMotionTag);
    runAction(shake);
}
