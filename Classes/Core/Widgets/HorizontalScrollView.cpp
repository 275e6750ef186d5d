/*
 * Lays out a one-row list that scrolls sideways, spacing items by the layout's pad values. Call
 * initContainer with the count first, then add the tagged items, then arrange them, since
 * arranging looks items up in the current container.
 */
#include "Core/Widgets/HorizontalScrollView.h"

#include <algorithm>

HorizontalScrollView* HorizontalScrollView::create() { return engine::createAndInit<HorizontalScrollView>(); }

void HorizontalScrollView::initContainer() { replaceContainer(); }

void HorizontalScrollView::initContainer(int count) {
    initContainer();
    setupContainerByCount(count);
}

void HorizontalScrollView::setupContainerByCount(int count) {
    // With padPosX 60, gap 100 and 5 items the width is 120 + 400 = 520. A view wider than that
    // sets the width instead, which also covers a count of 0.
    const float width = std::max(static_cast<float>(2 * getPadPosX() + getPadGap() * (count - 1)), getViewSize().width);
    resizeContainer(engine::Size(static_cast<float>(static_cast<int>(width)),
                                 static_cast<float>(static_cast<int>(getViewSize().height))));
}

// In that example index 4 lands at x 460, 60 short of the right edge. An unknown tag is ignored.
void HorizontalScrollView::arrangeItemOrder(int index, int tag) {
    if (engine::Node* item = getItemByTag(tag))
        item->setPosition(static_cast<float>(getPadPosX() + index * getPadGap()), static_cast<float>(getPadPosY()));
}

bool HorizontalScrollView::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool HorizontalScrollView::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                                  const engine::Variant& value) {
    if (target != this) return false;
    if (name == "padPosX")
        setPadPosX(value.asInt());
    else if (name == "padPosY")
        setPadPosY(value.asInt());
    else if (name == "padGap")
        setPadGap(value.asInt());
    else
        return false;
    return true;
}
