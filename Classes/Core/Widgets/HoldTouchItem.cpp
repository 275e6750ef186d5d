/*
 * Turns a held touch into show and hide calls on the item's page. The touch handlers only record
 * state; update reads it each frame, measures the hold and calls the delegate. The listener and
 * the update schedule last from onEnter to onExit.
 */
#include "Core/Widgets/HoldTouchItem.h"

#include "Core/Frame/UILayer.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"

HoldTouchItem* HoldTouchItem::create() { return engine::createAndInit<HoldTouchItem>(); }

bool HoldTouchItem::init() {
    if (!engine::Sprite::init()) return false;
    _pressed = false;
    _panelShown = false;
    _isUpgradeSkillPress = false;
    _holdTime = 0.0f;
    return true;
}

void HoldTouchItem::onEnter() {
    engine::Sprite::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Touches are not swallowed, so a list under the item can still receive the same touch and
    // scroll.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    _touchListener = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    scheduleUpdate();
}

void HoldTouchItem::onExit() {
    engine::Sprite::onExit();
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener.get());
    // Dropping the reference lets the next onEnter register a new listener.
    _touchListener.reset();
    unscheduleAllCallbacks();
}

bool HoldTouchItem::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return false;
    const engine::Vec2 local = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    _pressed = true;
    _holdTime = 0.0f;
    return true;
}

void HoldTouchItem::onTouchMoved(engine::Touch*, engine::Event*) {}

// The panel is not hidden here; the next update sees the cleared flag and does it.
void HoldTouchItem::onTouchEnded(engine::Touch*, engine::Event*) {
    _pressed = false;
    _isUpgradeSkillPress = false;
    _holdTime = 0.0f;
}

void HoldTouchItem::update(float dt) {
    if (!_pressed) {
        hideDescPanel();
        return;
    }
    _holdTime += dt;
    // With frames of 0.04 s the sum reaches 0.12 on the third update and the panel shows. While
    // the upgrade flag is set the time still adds up, so clearing it mid-press shows the panel at
    // once.
    if (_holdTime >= kPanelDelay && !_isUpgradeSkillPress) {
        _holdTime = 0.0f;
        showDescPanel();
    }
}

void HoldTouchItem::showDescPanel() {
    // A long press passes the delay repeatedly; this check keeps it to one itemHoldStart per shown
    // panel.
    if (_panelShown) return;
    _panelShown = true;
    if (_itemDelegate) _itemDelegate->itemHoldStart(this);
}

void HoldTouchItem::hideDescPanel() {
    if (!_panelShown) return;
    _panelShown = false;
    if (_itemDelegate) _itemDelegate->itemHoldEnd();
}
