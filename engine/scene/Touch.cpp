/*
 * Keeps a touch's start, previous and current points, so its delta covers just the latest move.
 */
#include "engine/scene/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& point) {
    _id = id;
    _point = _previousPoint = _startPoint = point;
}

void Touch::moveTo(const Vec2& point) {
    _previousPoint = _point;
    _point = point;
}

}  // namespace engine
