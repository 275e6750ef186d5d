#pragma once
// A nine-slice picture stretched to a preferred size: the corners keep their
// size, the edges and the centre stretch. Headless it keeps the frame, the cap
// insets and the geometry; its content size is the preferred size.
// Retains its sprite frame. Main thread only.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

class Scale9Sprite : public Node {
public:
    // Null when no frame of that name is in the sprite-frame cache.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);
    // Null for a null frame.
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    // An empty sprite of size 0 x 0.
    static Scale9Sprite* create();

    bool init() override;
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    SpriteFrame* getSpriteFrame() const { return _frame; }
    void setSpriteFrame(SpriteFrame* frame);

    // The frame's own size.
    Size getOriginalSize() const { return _originalSize; }
    // Also the content size.
    void setPreferredSize(const Size& size);
    Size getPreferredSize() const { return getContentSize(); }

    // A zero rect means the middle third of the frame on each axis.
    void setCapInsets(const Rect& insets) { _capInsets = insets; }
    Rect getCapInsets() const;

    Scale9Sprite() = default;
    ~Scale9Sprite() override;

private:
    SpriteFrame* _frame = nullptr;
    Size _originalSize;
    Rect _capInsets;
};

}  // namespace engine
