#pragma once
// A window of fixed view size over a container node that the user drags.
//
// The content offset is the container's position in the view's space. The
// maximum container offset puts the container's lower-left corner on the
// view's lower-left corner (a vertical list shows its bottom, a horizontal one
// its start); the minimum puts its upper-right corner on the view's upper-right
// corner (a vertical list shows its top, a horizontal one its end). When the
// container is smaller than the view the minimum wins, so a short list sits at
// the top.
//
// Ownership: the container is a child of the view (retained through the node
// tree). The delegate is not owned. The touches the view follows are not
// retained; the touch dispatcher keeps them alive from began to ended.
// Main thread only.

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {

class ScrollViewDelegate;
class Touch;
class Event;
class EventListenerTouchOneByOne;

class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    // Default view size 200 x 200 with a fresh empty layer as the container.
    static ScrollView* create();
    // A null container gets a fresh empty layer.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);

    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // Moves the container; outside the bounds only while bounceable and being
    // dragged. Animated moves take a fixed short time and end exactly on the
    // target.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    bool isAnimating() const { return _animating; }

    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return _viewSize; }

    Node* getContainer() const { return _container; }
    // Replaces the container (the old one is removed with clean-up); the
    // offset returns to (0, 0). Null is refused.
    void setContainer(Node* container);

    // The content size is the container's: setting it sizes the container,
    // and this getter (hiding the node's) answers the container's size. The
    // view node's own size, seen through Node, stays the view size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }
    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }
    bool isClippingToBounds() const { return _clippingToBounds; }

    // Scale of the container; the delegate hears scrollViewDidZoom.
    void setZoomScale(float scale);
    float getZoomScale() const;
    void setMinScale(float scale) { _minScale = scale; }
    void setMaxScale(float scale) { _maxScale = scale; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }

    // True from the touch that starts a drag until that touch ends.
    bool isDragging() const { return _dragging; }
    // True once the current touch has moved the content; cleared only when a
    // new touch begins, so listeners handling the same touch's end still see it.
    bool isTouchMoved() const { return _touchMoved; }
    // Forgets every touch the view follows: a drag in progress stops moving
    // the content and no fling follows. The touch-moved flag is kept.
    void cancelTouches();
    // Number of touches the view follows now.
    std::size_t getFollowedTouchCount() const { return _touches.size(); }

    // The view's rectangle in world space.
    Rect getViewRect() const;
    // Whether the node's bounding box (in the container's space) meets the
    // visible part of the container.
    bool isNodeVisible(Node* node) const;

    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }

    // Touch handlers, bound to the view's own listener; public so that tests
    // and owning nodes can drive them.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onExit() override;

    // Distance in points a touch must travel before it moves the content.
    static constexpr float kMoveThreshold = 7.0f;
    // Share of the view size the content may be dragged past an end.
    static constexpr float kInsetRatio = 0.2f;
    static constexpr float kBounceDuration = 0.15f;

    ScrollView();
    ~ScrollView() override;

private:
    Vec2 clampToBounds(const Vec2& offset) const;
    Vec2 clampToInsets(const Vec2& offset) const;
    void applyOffset(const Vec2& offset);
    void relocateContainer(bool animated);
    void startAnimation(const Vec2& target, float duration);
    void stepFrame(float dt);
    void ensureTicking();
    Vec2 touchPointInView(Touch* touch) const;

    Size _viewSize{200.0f, 200.0f};
    Node* _container = nullptr;
    Direction _direction = Direction::BOTH;
    bool _bounceable = true;
    bool _clippingToBounds = true;
    bool _touchEnabled = true;
    bool _dragging = false;
    bool _touchMoved = false;
    float _minScale = 1.0f;
    float _maxScale = 1.0f;
    ScrollViewDelegate* _delegate = nullptr;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    std::vector<Touch*> _touches;
    Vec2 _touchPoint;
    Vec2 _scrollDistance;
    bool _decelerating = false;
    bool _animating = false;
    Vec2 _animFrom;
    Vec2 _animTo;
    float _animDuration = 0.0f;
    float _animElapsed = 0.0f;
    bool _ticking = false;
};

}  // namespace engine
