#pragma once
// Moves the node by an offset from where it stands at the start. Moves made
// by others meanwhile (another MoveBy in a Spawn, game code) are kept and
// added to, so parallel relative moves add up.

#include "engine/base/Geometry.h"
#include "engine/scene/ActionInterval.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _start;
    Vec2 _previous;  // where this action last put the node
    Vec2 _delta;
};

}  // namespace engine
