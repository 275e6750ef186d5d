#pragma once
// One finger on the screen. Locations are world (design-resolution) points
// with the origin at the bottom left. The GL view owns the touches it
// tracks; listeners receive them for the duration of a callback.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;

    int getID() const { return _id; }
    Vec2 getLocation() const { return _point; }
    Vec2 getPreviousLocation() const { return _previousPoint; }
    Vec2 getStartLocation() const { return _startPoint; }
    Vec2 getDelta() const { return _point - _previousPoint; }

    // Starts the touch at a point (start, previous and current all equal).
    void setTouchInfo(int id, const Vec2& point);
    // Moves an existing touch; the old point becomes the previous one.
    void moveTo(const Vec2& point);

private:
    int _id = 0;
    Vec2 _point;
    Vec2 _previousPoint;
    Vec2 _startPoint;
};

}  // namespace engine
