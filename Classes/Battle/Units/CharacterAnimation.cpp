#include "Battle/Units/CharacterAnimation.h"

#include <cstdint>
#include <unordered_map>

#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

// The shared animations by stem, all of one frame-cache generation. Never
// destroyed: it holds engine objects past the end of main.
struct SharedAnimations {
    uint64_t generation = 0;
    std::unordered_map<std::string, engine::RefPtr<engine::Animation>> byStem;
};

SharedAnimations& sharedAnimations() {
    static auto* shared = new SharedAnimations();
    return *shared;
}

}  // namespace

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

engine::Animation* CharacterAnimation::sharedAnimation(const std::string& stem) {
    SharedAnimations& shared = sharedAnimations();
    const uint64_t generation = engine::SpriteFrameCache::getInstance()->generation();
    // Bounded: a battle asks for some hundred stems.
    constexpr std::size_t kMaxStems = 4096;
    if (generation != shared.generation || shared.byStem.size() >= kMaxStems) {
        shared.byStem.clear();
        shared.generation = generation;
    }
    auto [kept, added] = shared.byStem.try_emplace(stem);
    if (added) kept->second = engine::Animation::createWithNumberedFrames(stem);
    return kept->second.get();
}

engine::Action* CharacterAnimation::create(const std::string& stem, bool loop, int tag) {
    engine::Animation* animation = sharedAnimation(stem);
    if (!animation) return nullptr;
    engine::Animate* animate = engine::Animate::create(animation);
    if (!animate) return nullptr;
    engine::Action* action = animate;
    if (loop) action = engine::RepeatForever::create(animate);
    if (action) action->setTag(tag);
    return action;
}

int CharacterAnimation::frameCount(const engine::Action* animation) {
    if (auto* forever = dynamic_cast<const engine::RepeatForever*>(animation)) animation = forever->getInnerAction();
    auto* animate = dynamic_cast<const engine::Animate*>(animation);
    return animate ? static_cast<int>(animate->getAnimation()->getFrameCount()) : 0;
}

void CharacterAnimation::play(engine::Node* node, engine::Action* animation, int tag) {
    node->stopActionByTag(tag);
    if (animation) node->runAction(animation);
}

std::string CharacterAnimation::firstPiece(const std::string& name) { return name.substr(0, name.find('_')); }
