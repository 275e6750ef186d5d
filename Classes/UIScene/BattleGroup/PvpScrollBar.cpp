/*
 * Converts between a scroll percent and a height on the bar. setup has to run first, as it works
 * out the travel ends that both directions use; 0 is the top and 1 the bottom.
 */
#include "UIScene/BattleGroup/PvpScrollBar.h"

#include <algorithm>

#include "Core/Widgets/ContentScrollView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

void PvpScrollBar::setup(engine::Node* page, engine::Node* bar, engine::Node* thumb, int indent) {
    _page = page;
    _bar = bar;
    _thumb = thumb;
    if (!bar) return;
    // A bar at y 200, 300 high, with an indent of 20 gives a top of 330 and a bottom of 70.
    const float half = bar->getContentSize().height / 2;
    _top = bar->getPositionY() + half - static_cast<float>(indent);
    _bottom = bar->getPositionY() - half + static_cast<float>(indent);
}

void PvpScrollBar::setPercent(float percent, ContentScrollView* list) {
    float y = _top - percent * (_top - _bottom);
    // Ordering the ends keeps clamp valid when a large indent puts the top below the bottom. Only
    // the thumb is clamped; the list gets the percent as passed.
    y = std::clamp(y, std::min(_bottom, _top), std::max(_bottom, _top));
    if (_thumb) _thumb->setPosition(_thumb->getPositionX(), y);
    if (list) list->setContentPercet(percent);
}

bool PvpScrollBar::contains(engine::Touch* touch) const {
    if (!_bar) return false;
    const engine::Vec2 local = _bar->convertTouchToNodeSpace(touch);
    const engine::Size& size = _bar->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

float PvpScrollBar::percentAt(engine::Touch* touch) const {
    const float span = _top - _bottom;
    // Without any travel the division below would be by zero or give a reversed result.
    if (!_page || span <= 0.0f) return 0.0f;
    const float y = std::clamp(_page->convertTouchToNodeSpace(touch).y, _bottom, _top);
    return (_top - y) / span;
}
