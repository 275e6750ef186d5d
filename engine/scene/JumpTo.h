#pragma once
// Jumps the node to a position in a number of parabolic hops of a height;
// it lands exactly on the position.

#include "engine/base/Geometry.h"
#include "engine/scene/ActionInterval.h"

namespace engine {

class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _start;
    Vec2 _end;
    float _height = 0.0f;
    int _jumps = 1;
};

}  // namespace engine
