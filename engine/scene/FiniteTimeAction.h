#pragma once
// An action with a duration in seconds.

#include "engine/scene/Action.h"

namespace engine {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float _duration = 0.0f;
};

}  // namespace engine
