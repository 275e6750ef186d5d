#pragma once
// Waits for its duration.

#include "engine/scene/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    void update(float) override {}
};

}  // namespace engine
