#include "engine/scene/Animation.h"

#include "engine/base/Log.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Animation* Animation::create() { return createAndInit<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* animation = create();
    if (!animation) return nullptr;
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation* Animation::createWithNumberedFrames(const std::string& stem, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    if (!animation) return nullptr;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (int number = 0; number < 1000; ++number) {
        SpriteFrame* frame = cache->findSpriteFrameByName(formatText("%s_%02d.png", stem.c_str(), number));
        if (!frame) break;
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) { _frames.pushBack(frame); }

float Animation::getDuration() const { return static_cast<float>(_frames.size()) * _delayPerUnit * _loops; }

}  // namespace engine
