/*
 * Keeps a list page's scroll bar and its scroll view in step. setupWithScene finds the children
 * and works out the thumb's travel; after that updateWare copies the view's percent to the thumb
 * on each tick, while a touch on the track goes the other way, from y to percent to view. Both
 * directions meet in setScrollPercent, where 0 is the top of the travel and 1 the bottom.
 */
#include "Core/Widgets/WareHouseLayer.h"

#include <algorithm>

#include "Core/Widgets/ContentScrollView.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"

WareHouseLayer::WareHouseLayer() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->setSwallowTouches(true);
    // After the scene graph: cells and the scroll view are asked first.
    getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    _barListener = listener;
    schedule(schedule_selector(WareHouseLayer::updateWare), 0.0f);
}

WareHouseLayer::~WareHouseLayer() {
    unschedule(schedule_selector(WareHouseLayer::updateWare));
    _sortArray.clear();
    // The handlers hold a bare this, and the dispatcher retains the listener too; left registered,
    // it would call into a destroyed page.
    if (_barListener) getEventDispatcher()->removeEventListener(_barListener.get());
    _barListener.reset();
}

bool WareHouseLayer::init() { return UILayer::init(); }

void WareHouseLayer::setupWithScene(HubScene* scene) {
    UILayerNet::setupWithScene(scene);
    _houseView = dynamic_cast<ContentScrollView*>(getChildByTag(kHouseViewTag));
    _barTrack = getChildByTag(kBarTrackTag);
    _barThumb = getChildByTag(kBarThumbTag);
    if (_barTrack) {
        // The track's y is its centre.
        const float y = _barTrack->getPositionY();
        const float half = 0.5f * _barTrack->getContentSize().height;
        // A track centred at y 300, 420 high, with an indent of 10 gives a top of 500 and a bottom
        // of 100. A later change of the indent does not move these limits, so set it before this
        // call.
        _barTop = y + half - static_cast<float>(getScrollBarIndent());
        _barBottom = y - half + static_cast<float>(getScrollBarIndent());
    }
}

float WareHouseLayer::percentForBarY(float y) const {
    const float range = _barTop - _barBottom;
    if (range <= 0.0f) return 0.0f;
    // With limits 500 and 100, y 400 gives 100 / 400 = 0.25; setScrollPercent turns 0.25 back into
    // 400.
    return (_barTop - y) / range;
}

void WareHouseLayer::setScrollPercent(float percent) {
    if (_barThumb) {
        float y = _barTop - percent * (_barTop - _barBottom);
        if (y > _barTop) y = _barTop;
        if (y < _barBottom) y = _barBottom;
        _barThumb->setPosition(_barThumb->getPositionX(), y);
    }
    // The view gets the raw percent: at 1.2 the thumb stops at the bottom limit while the view is
    // still given 1.2.
    if (_houseView) _houseView->setContentPercet(percent);
}

void WareHouseLayer::updateWare(float dt) {
    if (_houseView) setScrollPercent(_houseView->getContentPercent());
    updateUILayer(dt);
}

void WareHouseLayer::syncScrollPercent() {
    if (_houseView) setScrollPercent(_houseView->getContentPercent());
}

void WareHouseLayer::dragThumb(engine::Touch* touch) {
    float y = convertTouchToNodeSpace(touch).y;
    // An indent over half the track's height puts the top limit below the bottom one, and
    // std::clamp needs its bounds in order.
    y = std::clamp(y, std::min(_barBottom, _barTop), std::max(_barBottom, _barTop));
    setScrollPercent(percentForBarY(y));
}

bool WareHouseLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || !_barTrack || !touch) return false;
    const engine::Vec2 local = _barTrack->convertTouchToNodeSpace(touch);
    const engine::Size& size = _barTrack->getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    dragThumb(touch);
    return true;
}

void WareHouseLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (touch) dragThumb(touch);
}

void WareHouseLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

engine::Node* WareHouseLayer::getItemByCurrentSortID(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _sortArray.size() || !_houseView) return nullptr;
    const int tag = _sortArray[static_cast<std::size_t>(index)].at("TagID").asInt();
    return _houseView->getItemByTag(tag);
}
