/*
 * Stacks rows in a single column, with y growing upward from the container's bottom. The layout
 * properties must be in place first; initContainer(count) then replaces the container and sizes
 * it, and arrangeItemOrder places the rows by tag. Placement reads the count stored by the last
 * sizing, so a new count calls for a new sizing and then a new placement.
 */
#include "Core/Widgets/VerticalScrollView.h"

VerticalScrollView* VerticalScrollView::create() { return engine::createAndInit<VerticalScrollView>(); }

void VerticalScrollView::initContainer() { replaceContainer(); }

void VerticalScrollView::initContainer(int count) {
    initContainer();
    setupContainerByCount(count);
}

void VerticalScrollView::clearContainer() { ContentScrollView::clearContainer(); }

void VerticalScrollView::setupContainerByCount(int count) {
    _count = count;
    resizeContainer(engine::Size(static_cast<float>(static_cast<int>(getViewSize().width)),
                                 static_cast<float>(getUpHeight() + count * getDownHeight())));
}

// With 3 rows and a DownHeight of 100, index 0 lands at y 300 and index 2 at 100; a tag without an
// item moves nothing.
void VerticalScrollView::arrangeItemOrder(int index, int tag) {
    if (engine::Node* item = getItemByTag(tag))
        item->setPosition(static_cast<float>(getPadPosX()), static_cast<float>(getDownHeight() * (_count - index)));
}

bool VerticalScrollView::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool VerticalScrollView::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                                const engine::Variant& value) {
    if (target != this) return false;
    if (name == "padPosX")
        setPadPosX(value.asInt());
    else if (name == "upHeight")
        setUpHeight(value.asInt());
    else if (name == "downHeight")
        setDownHeight(value.asInt());
    else
        return false;
    return true;
}
