/*
 * Builds and updates a picture node from a sprite frame and cap insets. The factories that take a
 * frame or a frame name share one helper, which refuses a null frame and then runs the init path
 * ending in setSpriteFrame. That setter keeps the held frame, the original size and the content
 * size in step.
 */
#include "engine/controls/Scale9Sprite.h"

#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

namespace {

// A failed lookup by name arrives here as null and ends the call, so a wrong name gives no empty
// sprite.
Scale9Sprite* make(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    auto* sprite = new (std::nothrow) Scale9Sprite();
    if (sprite && sprite->initWithSpriteFrame(frame, capInsets)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

SpriteFrame* frameNamed(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrameByName(name);
    if (!frame) ENGINE_WARN("Scale9Sprite: no sprite frame %s", name.c_str());
    return frame;
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() { return createAndInit<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return make(frameNamed(frameName), Rect());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return make(frameNamed(frameName), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) { return make(frame, Rect()); }

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return make(frame, capInsets);
}

Scale9Sprite::~Scale9Sprite() {
    if (_frame) _frame->release();
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!init()) return false;
    _capInsets = capInsets;
    setSpriteFrame(frame);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == _frame) return;
    // The new frame is retained before the old one is released, so it survives even if the old one
    // was all that kept it alive.
    if (frame) frame->retain();
    if (_frame) _frame->release();
    _frame = frame;
    _originalSize = frame ? frame->getOriginalSize() : Size();
    // A new frame replaces an earlier preferred size, so a caller that stretches the sprite sets
    // its size after the frame.
    setContentSize(_originalSize);
}

void Scale9Sprite::setPreferredSize(const Size& size) { setContentSize(size); }

Rect Scale9Sprite::getCapInsets() const {
    // With no insets set, a 90 x 60 frame answers Rect(30, 20, 30, 20). This is worked out at each
    // call, so it follows a change of frame.
    if (_capInsets != Rect()) return _capInsets;
    return Rect(_originalSize.width / 3.0f, _originalSize.height / 3.0f, _originalSize.width / 3.0f,
                _originalSize.height / 3.0f);
}

}  // namespace engine
