#pragma once
// A tile that reports a tap on release and a hold after half a second to the
// page that owns it, and that gives way to the scroll view holding it: a
// touch that scrolled the list is neither a press nor a hold, and a hold
// stops the list from following the finger.
//
// The touch listener does not swallow, so the same touch also reaches the
// scroll view. A child with tag -99 is the touch effect, shown while pressed.
//
// Ownership: the delegates are not owned; the page owns the list that owns
// the item, so they outlive it. Main thread only.

#include "engine/scene/Sprite.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
class ContentScrollView;
class UILayer;

class IconTouchItem : public engine::Sprite {
public:
    static constexpr int kTouchEffectTag = -99;
    static constexpr float kHoldSeconds = 0.5f;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // True when a press is to be reported; derived items report after it.
    virtual bool itemPress();
    // True when a hold is to be reported.
    virtual bool itemHold();

    virtual ContentScrollView* getContainerDelegate() const { return _containerDelegate; }
    virtual void setContainerDelegate(ContentScrollView* view) { _containerDelegate = view; }
    virtual UILayer* getPressDelegate() const { return _pressDelegate; }
    virtual void setPressDelegate(UILayer* page) { _pressDelegate = page; }
    virtual UILayer* getHoldDelegate() const { return _holdDelegate; }
    virtual void setHoldDelegate(UILayer* page) { _holdDelegate = page; }

    bool isPressed() const { return _pressed; }

protected:
    IconTouchItem() = default;

    // Inside the rectangle (0, 0) to the content size, in the item's space.
    bool containsTouch(engine::Touch* touch) const;
    void showTouchEffect(bool shown);
    // Whether the container's current touch has scrolled it.
    bool containerTouchMoved() const;
    // Visible itself and through every parent: a tile in a hidden panel is
    // not on screen however its own flag stands.
    bool isShownInTree() const;
    // A cancelled touch ends the press without reporting it.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    bool _pressed = false;
    float _holdTime = 0.0f;
    ContentScrollView* _containerDelegate = nullptr;
    UILayer* _pressDelegate = nullptr;
    UILayer* _holdDelegate = nullptr;
};
