/*
 * Stores the description of a frame as given, without checking or adjusting any value. Both create
 * functions pass the same five values to init, which cannot fail.
 */
#include "engine/scene/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& textureName, const Rect& rect) {
    // Not rotated and not trimmed: a 64 by 32 rectangle also gives an original size of 64 by 32.
    return createAndInit<SpriteFrame>(textureName, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& textureName, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    return createAndInit<SpriteFrame>(textureName, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(const std::string& textureName, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    _textureName = textureName;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

}  // namespace engine
