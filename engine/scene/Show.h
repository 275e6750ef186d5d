#pragma once
// Makes the node visible at once.

#include "engine/scene/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    Show* clone() const override;
    void update(float t) override;
};

}  // namespace engine
