#pragma once
// Process-wide animations by name; retains what it holds.

#include <map>
#include <string>

#include "engine/scene/Animation.h"

namespace engine {

class AnimationCache {
public:
    static AnimationCache* getInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // Null when absent.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations();

private:
    AnimationCache() = default;
    std::map<std::string, RefPtr<Animation>> _animations;
};

}  // namespace engine
