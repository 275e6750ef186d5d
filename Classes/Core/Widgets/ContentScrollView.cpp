#include "Core/Widgets/ContentScrollView.h"

#include <cmath>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Touch.h"

bool ContentScrollView::checkContainerTouch(engine::Touch* touch) {
    if (!touch) return false;
    // The world rectangle, so a list inside an offset dialog still takes
    // the touches on its visible part.
    return getViewRect().containsPoint(touch->getLocation());
}

void ContentScrollView::cancelAllTouch() { cancelTouches(); }

void ContentScrollView::addItem(engine::Sprite* item) {
    engine::Node* container = getContainer();
    if (!container || !item) return;
    container->addChild(item);
}

engine::Node* ContentScrollView::getItemByTag(int tag) const {
    engine::Node* container = getContainer();
    return container ? container->getChildByTag(tag) : nullptr;
}

void ContentScrollView::clearContainer() {
    engine::Node* container = getContainer();
    if (!container) return;
    container->removeAllChildrenWithCleanup(true);
    engine::ScrollView::setContentSize(engine::Size(0, 0));
}

float ContentScrollView::getContentPercent() const {
    const float minY = minContainerOffset().y;
    const float range = maxContainerOffset().y - minY;
    if (range <= 0.0f) return 0.0f;
    return (getContentOffset().y - minY) / range;
}

void ContentScrollView::setContentPercet(float percent) {
    const float minY = minContainerOffset().y;
    const float range = maxContainerOffset().y - minY;
    if (range <= 0.0f) return;
    const engine::Vec2 current = getContentOffset();
    const float y = minY + range * percent;
    // Writing back the percent just read must leave the view alone: a fresh
    // offset would also stop a bounce back into range under way.
    if (std::fabs(y - current.y) < kSamePositionTolerance) return;
    setContentOffset(engine::Vec2(current.x, y), false);
}

void ContentScrollView::resizeContainer(const engine::Size& size) {
    engine::ScrollView::setContentSize(size);
    setContentOffset(minContainerOffset(), false);
}

void ContentScrollView::replaceContainer() {
    if (engine::Layer* layer = engine::Layer::create()) {
        layer->setContentSize(engine::Size(0, 0));
        setContainer(layer);
    }
}
