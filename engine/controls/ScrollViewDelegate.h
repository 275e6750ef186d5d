#pragma once
// Told when a scroll view's content moves or zooms. The view does not own its
// delegate; whoever sets one clears it before the delegate goes away.

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the content offset: drags, flings, bounces and
    // setContentOffset alike.
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

}  // namespace engine
