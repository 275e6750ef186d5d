#pragma once
// Rotates the node by an angle in degrees (clockwise).

#include "engine/scene/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    bool initWithDuration(float duration, float deltaAngle);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _start = 0.0f;
    float _delta = 0.0f;
};

}  // namespace engine
