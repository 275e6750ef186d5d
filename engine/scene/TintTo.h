#pragma once
// Changes the node's colour (through its virtual setColor) to a colour.

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/ActionInterval.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    bool initWithDuration(float duration, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B _from;
    Color3B _to;
};

}  // namespace engine
