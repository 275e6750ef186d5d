#pragma once
// Changes the node's opacity (through its virtual setter) to a value.

#include <cstdint>

#include "engine/scene/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t _from = 255;
    uint8_t _to = 255;
};

}  // namespace engine
