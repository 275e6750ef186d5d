/*
 * Builds sprites from an image name, a frame or a cached frame's name, and keeps the shown frame
 * alive. The initWith functions all end in initWithSpriteFrame, which sets up the node before
 * setSpriteFrame stores the frame and resizes the sprite. A create function whose init fails
 * deletes the new sprite and returns null.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Sprite* Sprite::create() { return createAndInit<Sprite>(); }

Sprite* Sprite::create(const std::string& fileName) {
    auto* sprite = new (std::nothrow) Sprite();
    if (sprite && sprite->initWithFile(fileName)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new (std::nothrow) Sprite();
    if (sprite && sprite->initWithSpriteFrame(frame)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = new (std::nothrow) Sprite();
    if (sprite && sprite->initWithSpriteFrameName(frameName)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite::Sprite() { _anchorPoint = Vec2(0.5f, 0.5f); }

Sprite::~Sprite() {
    if (_frame) _frame->release();
}

bool Sprite::init() { return Node::init(); }

bool Sprite::initWithFile(const std::string& fileName) {
    if (fileName.empty()) return false;
    // The file itself is not checked here: a name with no image behind it still gives a sprite,
    // while an empty name fails above.
    SpriteFrame* frame = SpriteFrame::create(fileName, Rect());
    return initWithSpriteFrame(frame);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // A null frame is refused here, so a failed cache lookup becomes a failed init.
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == _frame) return;
    // The sprite owns one reference to _frame, taken here and given back on replacement or in the
    // destructor.
    if (frame) frame->retain();
    if (_frame) _frame->release();
    _frame = frame;
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) setSpriteFrame(frame);
}

}  // namespace engine
