/*
 * Builds animations from a given list of frames or from the numbered frames the sprite-frame cache
 * finds for a stem. Both builders start from create(), return null when it does, add the frames
 * one by one in order, and then set delay and loops.
 */
#include "engine/scene/Animation.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Animation* Animation::create() { return createAndInit<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* animation = create();
    if (!animation) return nullptr;
    animation->_frames.reserve(frames.size());
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation* Animation::createWithNumberedFrames(const std::string& stem, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    if (!animation) return nullptr;
    // A fighter asks for some hundred frames while a battle loads; the cache
    // keeps each stem's answer.
    const std::vector<SpriteFrame*>& frames = SpriteFrameCache::getInstance()->numberedFrames(stem);
    animation->_frames.reserve(frames.size());
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) { _frames.pushBack(frame); }

// 12 frames at 0.1 seconds and 2 loops last 2.4 seconds. No frames or zero loops give 0, and an
// interval action of that duration finishes on its first step.
float Animation::getDuration() const { return static_cast<float>(_frames.size()) * _delayPerUnit * _loops; }

}  // namespace engine
