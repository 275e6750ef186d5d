#pragma once
// Puts the node at a position at once.

#include "engine/base/Geometry.h"
#include "engine/scene/ActionInstant.h"

namespace engine {

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    Place* clone() const override;
    void update(float t) override;

private:
    Vec2 _position;
};

}  // namespace engine
