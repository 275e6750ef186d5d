#pragma once
// A node that shows one sprite frame (retained). Its content size is the
// frame's original size. Headless: nothing is drawn.

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Sprite : public Node {
public:
    // Empty: no frame, zero size.
    static Sprite* create();
    // A frame over the named image with a zero rectangle (no pixels are read).
    static Sprite* create(const std::string& fileName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null (and a log line) when the cache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    Sprite();
    ~Sprite() override;
    bool init() override;
    virtual bool initWithFile(const std::string& fileName);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    virtual void setSpriteFrame(SpriteFrame* frame);
    // Logs and keeps the current frame when the name is unknown.
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return _frame; }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return _frame == frame; }

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

private:
    SpriteFrame* _frame = nullptr;
    bool _flippedX = false;
    bool _flippedY = false;
};

}  // namespace engine
