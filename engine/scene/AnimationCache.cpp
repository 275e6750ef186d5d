/*
 * Keeps animations by name in one shared cache, which is created at the first getInstance() and
 * never deleted.
 */
#include "engine/scene/AnimationCache.h"

namespace engine {

AnimationCache* AnimationCache::getInstance() {
    static AnimationCache* cache = new AnimationCache();
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // Null is ignored, and a name already present gets the new animation.
    if (animation) _animations[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) { _animations.erase(name); }

void AnimationCache::removeAllAnimations() { _animations.clear(); }

}  // namespace engine
