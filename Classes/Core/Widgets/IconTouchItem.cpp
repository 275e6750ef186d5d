#include "Core/Widgets/IconTouchItem.h"

#include "Core/Frame/UILayer.h"
#include "Core/Widgets/ContentScrollView.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"

void IconTouchItem::onEnter() {
    engine::Sprite::onEnter();
    _pressed = false;
    _holdTime = 0.0f;
    showTouchEffect(false);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Not swallowed: the scroll view holding the item needs the same touch.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    scheduleUpdate();
}

void IconTouchItem::onExit() {
    engine::Sprite::onExit();
    getEventDispatcher()->removeEventListenersForTarget(this);
    unscheduleAllCallbacks();
}

bool IconTouchItem::containsTouch(engine::Touch* touch) const {
    const engine::Vec2 local = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

void IconTouchItem::showTouchEffect(bool shown) {
    if (engine::Node* effect = getChildByTag(kTouchEffectTag)) effect->setVisible(shown);
}

bool IconTouchItem::containerTouchMoved() const { return _containerDelegate && _containerDelegate->isTouchMoved(); }

bool IconTouchItem::isShownInTree() const {
    for (const engine::Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool IconTouchItem::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // A tile scrolled out of the visible part of its list cannot be pressed.
    if (_containerDelegate && !_containerDelegate->checkContainerTouch(touch)) return false;
    if (!containsTouch(touch)) return false;
    showTouchEffect(true);
    _pressed = true;
    _holdTime = 0.0f;
    return true;
}

void IconTouchItem::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!containsTouch(touch)) {
        _pressed = false;
        _holdTime = 0.0f;
    }
}

void IconTouchItem::onTouchEnded(engine::Touch* touch, engine::Event*) {
    showTouchEffect(false);
    _pressed = false;
    _holdTime = 0.0f;
    if (containsTouch(touch)) itemPress();
}

void IconTouchItem::onTouchCancelled(engine::Touch*, engine::Event*) {
    showTouchEffect(false);
    _pressed = false;
    _holdTime = 0.0f;
}

void IconTouchItem::update(float dt) {
    if (!_pressed) return;
    _holdTime += dt;
    if (_holdTime < kHoldSeconds) return;
    // The list stops following the finger once the tile is held.
    if (_containerDelegate) _containerDelegate->cancelAllTouch();
    showTouchEffect(false);
    _holdTime = 0.0f;
    _pressed = false;
    itemHold();
}

bool IconTouchItem::itemPress() {
    if (containerTouchMoved() || !_pressDelegate || !isShownInTree()) return false;
    if (_containerDelegate) _containerDelegate->cancelAllTouch();
    return true;
}

bool IconTouchItem::itemHold() {
    if (containerTouchMoved() || !isShownInTree()) return false;
    return _holdDelegate != nullptr;
}
