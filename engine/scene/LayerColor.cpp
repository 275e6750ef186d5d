/*
 * Fills in a layer's colour, opacity and size. The create forms lead to the three-argument
 * initWithColor, directly or by way of the window size.
 */
#include "engine/scene/LayerColor.h"

#include "engine/scene/Director.h"

namespace engine {

LayerColor* LayerColor::create() { return createAndInit<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new (std::nothrow) LayerColor();
    if (layer && layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new (std::nothrow) LayerColor();
    if (layer && layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters: a virtual init() would come back here through LayerColor::init
    // and recurse without end. It also sets the window size, so the requested size must be set
    // after it.
    if (!Layer::init()) return false;
    _color = Color3B(color.r, color.g, color.b);
    _realOpacity = _displayedOpacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

// Alpha is the layer's own opacity, without any cascade from parents.
Color4B LayerColor::getColor4B() const { return Color4B(_color.r, _color.g, _color.b, _realOpacity); }

}  // namespace engine
