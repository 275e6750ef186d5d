/*
 * Copies the image's size and pixels, so the texture does not need the image afterwards.
 */
#include "engine/controls/Texture2D.h"

#include "engine/controls/Image.h"

namespace engine {

bool Texture2D::initWithImage(const Image* image) {
    if (!image || image->isEmpty()) return false;
    _width = image->getWidth();
    _height = image->getHeight();
    _pixels = image->getData();
    return true;
}

}  // namespace engine
