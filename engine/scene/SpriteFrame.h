#pragma once
// One picture of a sprite sheet: a rectangle of a texture (named only; the
// headless engine loads no pixels), the trim offset and the untrimmed size.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // The original size is the rectangle's size.
    static SpriteFrame* create(const std::string& textureName, const Rect& rect);
    static SpriteFrame* create(const std::string& textureName, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    SpriteFrame() = default;
    bool init(const std::string& textureName, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);

    const std::string& getTextureName() const { return _textureName; }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

private:
    std::string _textureName;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
