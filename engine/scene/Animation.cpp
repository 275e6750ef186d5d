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
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation* Animation::createWithNumberedFrames(const std::string& stem, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    if (!animation) return nullptr;
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // "<stem>_NN.png", at least two digits, built in one buffer: a fighter
    // asks for some hundred frames while a battle loads.
    std::string name = stem + "_";
    const std::size_t stemLength = name.size();
    for (int number = 0; number < 1000; ++number) {
        name.resize(stemLength);
        if (number >= 100) name += static_cast<char>('0' + number / 100);
        name += static_cast<char>('0' + number / 10 % 10);
        name += static_cast<char>('0' + number % 10);
        name += ".png";
        SpriteFrame* frame = cache->findSpriteFrameByName(name);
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
