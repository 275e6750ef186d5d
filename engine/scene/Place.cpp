/*
 * Moves a node to a stored position: update ignores its progress argument and, while a target is
 * set, writes the same position on each call.
 */
#include "engine/scene/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    auto* action = new (std::nothrow) Place();
    if (action && action->init(position)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

bool Place::init(const Vec2& position) {
    _position = position;
    return true;
}

Place* Place::clone() const { return create(_position); }

void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

}  // namespace engine
