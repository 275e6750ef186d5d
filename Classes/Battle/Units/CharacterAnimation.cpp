/*
 * Builds frame animations from numbered images and swaps them on a node by tag. The key table
 * tells which row entry belongs to which state and whether it loops, create makes the tagged
 * action, and play stops the old one and runs the next. Both must be given the same tag, or the
 * old animation goes on beside the new one.
 */
#include "Battle/Units/CharacterAnimation.h"

#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/RepeatForever.h"

// Holds 17 of the 18 states, as spawn is left out. The order differs from the enum, so read the
// state from the entry and never index by it.
const std::array<CharacterAnimation::StateKey, 17>& CharacterAnimation::stateKeys() {
    static const std::array<StateKey, 17> keys{{
        {kIdle, "IdleAnimName", true},
        {kWalkForward, "WalkForwardAnimName", true},
        {kWalkBackward, "WalkBackwardAnimName", true},
        {kDeadRise, "DeadRiseAnimName", true},
        {kDeadFall, "DeadFallAnimName", true},
        {kFloatRise, "FloatRiseAnimName", true},
        {kFloatFloat, "FloatFloatAnimName", true},
        {kFloatFall, "FloatFallAnimName", true},
        {kKnockbackRise, "KnockbackRiseAnimName", true},
        {kKnockbackFall, "KnockbackFallAnimName", true},
        {kMagnet, "MagnetAnimName", true},
        {kFreeze, "FreezeAnimName", true},
        {kBehit, "BehitAnimName", false},
        {kDeadEnd, "DeadEndAnimName", false},
        {kSpecialIdle, "SpecialIdleAnimName", false},
        {kFloatEnd, "FloatEndAnimName", false},
        {kKnockbackEnd, "KnockbackEndAnimName", false},
    }};
    return keys;
}

engine::Action* CharacterAnimation::create(const std::string& stem, bool loop, int tag) {
    engine::Animation* animation = engine::Animation::createWithNumberedFrames(stem);
    if (!animation) return nullptr;
    engine::Animate* animate = engine::Animate::create(animation);
    if (!animate) return nullptr;
    engine::Action* action = animate;
    if (loop) action = engine::RepeatForever::create(animate);
    if (action) action->setTag(tag);
    return action;
}

int CharacterAnimation::frameCount(const engine::Action* animation) {
    // Looks inside a loop: 12 frames repeated for ever count as 12. Other kinds of action, such as
    // a sequence, give 0.
    if (auto* forever = dynamic_cast<const engine::RepeatForever*>(animation)) animation = forever->getInnerAction();
    auto* animate = dynamic_cast<const engine::Animate*>(animation);
    return animate ? static_cast<int>(animate->getAnimation()->getFrameCount()) : 0;
}

void CharacterAnimation::play(engine::Node* node, engine::Action* animation, int tag) {
    node->stopActionByTag(tag);
    if (animation) node->runAction(animation);
}

// "tiger_01" gives "tiger". The view is valid only while the characters behind name live.
std::string_view CharacterAnimation::firstPiece(std::string_view name) { return name.substr(0, name.find('_')); }
