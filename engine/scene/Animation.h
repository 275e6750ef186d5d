#pragma once
// A frame animation: sprite frames (retained) shown for delayPerUnit
// seconds each, played `loops` times by Animate.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
public:
    static constexpr float kDefaultDelay = 1.0f / 30.0f;

    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = kDefaultDelay, unsigned loops = 1);
    // The frames "<stem>_00.png", "<stem>_01.png", ... from the sprite-frame
    // cache, up to the first missing number. No frame is an empty animation.
    static Animation* createWithNumberedFrames(const std::string& stem, float delayPerUnit = kDefaultDelay,
                                               unsigned loops = 1);

    Animation() = default;
    bool init() { return true; }

    void addSpriteFrame(SpriteFrame* frame);
    const RefVector<SpriteFrame>& getFrames() const { return _frames; }
    std::size_t getFrameCount() const { return _frames.size(); }
    void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setLoops(unsigned loops) { _loops = loops; }
    unsigned getLoops() const { return _loops; }
    // Frames times delay times loops.
    float getDuration() const;
    // Whether Animate puts the sprite's earlier frame back when it stops.
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }

private:
    RefVector<SpriteFrame> _frames;
    float _delayPerUnit = kDefaultDelay;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

}  // namespace engine
