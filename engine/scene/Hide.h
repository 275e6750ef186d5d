#pragma once
// Hides the node at once.

#include "engine/scene/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    Hide* clone() const override;
    void update(float t) override;
};

}  // namespace engine
