#pragma once
// The base of every list view: the owner sizes a container for n items,
// adds the item nodes with integer tags and asks the view to place item i.
// The view also reports and restores its vertical scroll position as a
// fraction, tells whether a touch falls inside it, and can drop the touches
// it follows so that a press or a hold stops the drag.
//
// Ownership: the items are children of the container, which the view holds
// through the node tree. Main thread only.

#include "engine/controls/ScrollView.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class ContentScrollView : public engine::ScrollView {
public:
    virtual void initContainer(int /*count*/) {}
    virtual void arrangeItemOrder(int /*index*/, int /*tag*/) {}
    // Whether the touch lies inside the view's visible rectangle.
    virtual bool checkContainerTouch(engine::Touch* touch);
    // Forgets every followed touch: a drag in progress stops moving the list.
    virtual void cancelAllTouch();

    // The container retains the item.
    void addItem(engine::Sprite* item);
    // The container's child with that tag, or null.
    engine::Node* getItemByTag(int tag) const;
    // Removes every item (with clean-up) and sizes the container 0 x 0.
    void clearContainer();
    // 0 at the top, 1 at the bottom, outside while bouncing; 0 when the
    // content is not taller than the view.
    float getContentPercent() const;
    // Does nothing when the content is not taller than the view, or when
    // the view already shows that percent (so a bounce under way goes on).
    void setContentPercet(float percent);

protected:
    // Offsets closer than this (in points) count as the same position.
    static constexpr float kSamePositionTolerance = 0.01f;

    // Sizes the container, refreshes the content size and shows the minimum
    // container offset (a vertical list's top), without animation.
    void resizeContainer(const engine::Size& size);
    // A fresh empty layer as the container.
    void replaceContainer();
};
