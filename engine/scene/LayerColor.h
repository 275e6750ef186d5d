#pragma once
// A layer filled with one RGBA colour; the window size unless given.

#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    Color4B getColor4B() const;
};

}  // namespace engine
