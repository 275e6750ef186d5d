#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(MenuHandler callback) {
    auto* item = new MenuItem();
    if (item->initWithCallback(std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItem::~MenuItem() = default;

bool MenuItem::init() { return initWithCallback({}); }

bool MenuItem::initWithCallback(MenuHandler callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _callback = std::move(callback);
    _selected = false;
    _enabled = true;
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    // The callback may drop the item from its menu; keep it until we return.
    RefPtr<MenuItem> keep(this);
    MenuHandler callback = _callback;
    callback(this);
}

void MenuItem::selected() { _selected = true; }

void MenuItem::unselected() { _selected = false; }

void MenuItem::setEnabled(bool enabled) { _enabled = enabled; }

Rect MenuItem::rect() const {
    Vec2 anchor = getAnchorPointInPoints();
    return Rect(getPosition() - anchor, getContentSize());
}

}  // namespace engine
