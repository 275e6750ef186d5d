#pragma once
// A node that routes touches to its item children. A touch that begins on
// an enabled, visible item selects it and is claimed (and swallowed); moving
// off the item unselects it, moving back selects it again; ending on the
// selected item unselects and activates it once; ending elsewhere only
// unselects. A disabled or invisible menu takes no touch.
//
// The menu's touch listener is owned by the director's event dispatcher and
// follows the menu's running state.

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;
class Touch;
class Event;
class EventListenerTouchOneByOne;

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);

    bool init() override;
    virtual bool initWithItems(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    MenuItem* getSelectedItem() const { return _selectedItem; }

    // The front-most enabled, visible item child under a world point.
    MenuItem* itemForWorldPoint(const Vec2& worldPoint) const;

    // Bound to the menu's own listener; public so tests can drive them.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    // A held press is dropped (its item unselected): the end of that touch
    // never reaches a menu that is not running or is paused.
    void onExit() override;
    void pause() override;

    Menu() = default;
    ~Menu() override;

private:
    bool isShownOnScreen() const;
    void dropHeldPress();

    EventListenerTouchOneByOne* _listener = nullptr;  // held by the dispatcher
    MenuItem* _selectedItem = nullptr;                // a child, not retained
    int _trackedTouch = -1;
    bool _enabled = true;
};

}  // namespace engine
