#pragma once
// Moves the node from where it stands at the start to a position.

#include "engine/base/Geometry.h"
#include "engine/scene/ActionInterval.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _start;
    Vec2 _end;
};

}  // namespace engine
