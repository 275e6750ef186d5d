#pragma once
// Rotates the node to an angle in degrees the short way round.

#include "engine/scene/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _angle = 0.0f;
    float _start = 0.0f;
    float _delta = 0.0f;
};

}  // namespace engine
