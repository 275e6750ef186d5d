/*
 * Follows one touch at a time and turns it into selected, unselected and activate calls on child
 * items. onTouchBegan stores the touch's id and the item under it; moves change the stored item,
 * and the end or a cancel clears both. The item pointer is not retained, so the removal overrides
 * clear it before a child goes, and leaving the scene or pausing drops the press.
 */
#include "engine/ui/Menu.h"

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"
#include "engine/ui/MenuItem.h"

namespace engine {

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (menu->initWithItems(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

Menu::~Menu() = default;

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    _enabled = true;
    _selectedItem = nullptr;
    _trackedTouch = -1;
    for (MenuItem* item : items)
        if (item) addChild(item);
    // The listener is registered once, even if initialisation runs again.
    if (!_listener) {
        auto* listener = EventListenerTouchOneByOne::create();
        if (!listener) return false;
        listener->setSwallowTouches(true);
        // The lambdas call the virtual handlers, so overrides in a derived menu receive the
        // touches.
        listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
        listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
        listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
        listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
        EventDispatcher* dispatcher = getEventDispatcher();
        if (!dispatcher) return false;
        dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
        _listener = listener;
    }
    return true;
}

bool Menu::isShownOnScreen() const {
    // Each node holds just its own visible flag, so a hidden ancestor is found by walking up to
    // the root.
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForWorldPoint(const Vec2& worldPoint) const {
    const auto& children = getChildren();
    // Children are searched from last to first so that the front-most of overlapping items wins;
    // testing i before decrementing ends the unsigned loop cleanly at 0, also for an empty list.
    for (std::size_t i = children.size(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(children.at(i));
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Vec2 local = item->convertToNodeSpace(worldPoint);
        Size size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // -1 means that no touch is tracked. A second finger is refused while the first is down, even
    // if the first has slid off its item.
    if (!_enabled || _trackedTouch != -1 || !isShownOnScreen()) return false;
    MenuItem* item = itemForWorldPoint(touch->getLocation());
    if (!item) return false;
    _trackedTouch = touch->getID();
    _selectedItem = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (touch->getID() != _trackedTouch) return;
    MenuItem* item = itemForWorldPoint(touch->getLocation());
    if (item == _selectedItem) return;
    if (_selectedItem) _selectedItem->unselected();
    // The item may be null when the finger is off all items; the touch stays tracked, so sliding
    // onto any item, not just the first one, selects it.
    _selectedItem = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (touch->getID() != _trackedTouch) return;
    // The state is cleared before the item is called, so code run by the item finds the menu ready
    // for a new touch.
    _trackedTouch = -1;
    MenuItem* item = _selectedItem;
    _selectedItem = nullptr;
    if (!item) return;
    // The item's handler may remove the item or the whole menu; these references keep both alive
    // until this method returns.
    RefPtr<Menu> keepMenu(this);
    RefPtr<MenuItem> keepItem(item);
    item->unselected();
    // The end point is tested anew, since it can differ from the last move; an item that was
    // disabled or hidden meanwhile is not activated.
    if (itemForWorldPoint(touch->getLocation()) == item) item->activate();
}

void Menu::onTouchCancelled(Touch* touch, Event*) {
    if (touch->getID() != _trackedTouch) return;
    dropHeldPress();
}

void Menu::dropHeldPress() {
    _trackedTouch = -1;
    if (MenuItem* item = _selectedItem) {
        _selectedItem = nullptr;
        item->unselected();
    }
}

void Menu::onExit() {
    // Dropped before the base call, so the item is unselected while the menu has not yet left the
    // scene.
    dropHeldPress();
    Layer::onExit();
}

void Menu::pause() {
    dropHeldPress();
    Layer::pause();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // The removed item gets no unselected call. The touch stays tracked, so a later move can still
    // select another item.
    if (child == _selectedItem) _selectedItem = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    _selectedItem = nullptr;
    Layer::removeAllChildrenWithCleanup(cleanup);
}

}  // namespace engine
