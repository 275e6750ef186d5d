/*
 * Scrolls a container node by moving its position inside a fixed-size view, driven by touches, by
 * callers and by a per-frame tick. A touch that begins in the view is followed; its moves shift
 * the container, and its end starts either a fling or a return to the bounds. Flings and timed
 * moves share stepFrame, which is scheduled on demand and unschedules itself once neither is
 * running. Drags, flings and offset setters all end in applyOffset, which also tells the delegate.
 */
#include "engine/controls/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/controls/ScrollViewDelegate.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"

namespace engine {

namespace {

const char* const kTickKey = "ScrollView::tick";
// Share of the fling speed kept from one frame to the next.
constexpr float kDecelerationRate = 0.95f;
// Below this speed (points per frame) a fling stops.
constexpr float kDecelerationStop = 1.0f;

// A 100 high container in a 200 high view has a minimum of 100 and a maximum of 0, and the answer
// is 100 whatever the value.
float clampAxis(float value, float minOffset, float maxOffset) {
    // A container smaller than the view has min > max; the minimum wins.
    if (minOffset >= maxOffset) return minOffset;
    return std::max(minOffset, std::min(maxOffset, value));
}

}  // namespace

ScrollView* ScrollView::create() { return createAndInit<ScrollView>(); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new (std::nothrow) ScrollView();
    if (view && view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ScrollView::ScrollView() = default;

ScrollView::~ScrollView() {
    // The listener's callbacks hold a plain pointer to this view, so the listener must leave the
    // dispatcher before the view is gone.
    if (_touchListener) {
        if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->removeEventListener(_touchListener);
        _touchListener->release();
        _touchListener = nullptr;
    }
}

bool ScrollView::init() { return initWithViewSize(Size(200.0f, 200.0f), nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    if (!container) {
        container = Layer::create();
        if (!container) return false;
    }
    setViewSize(viewSize);
    setContainer(container);

    // A second init keeps the listener it already has, so touches are not handled twice.
    if (!_touchListener) {
        _touchListener = EventListenerTouchOneByOne::create();
        if (!_touchListener) return false;
        _touchListener->retain();
        _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        _touchListener->setEnabled(_touchEnabled);
        if (EventDispatcher* dispatcher = getEventDispatcher())
            dispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
    }
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    _viewSize = size;
    // Names the Node version, because this class's own setContentSize sizes the container instead.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    ENGINE_ASSERT(container != nullptr);
    if (!container || container == _container) return;
    if (_container) removeChild(_container, true);
    _container = container;
    addChild(_container);
    _container->setPosition(Vec2());
}

void ScrollView::setContentSize(const Size& size) {
    if (_container) _container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    return _container ? _container->getContentSize() : Node::getContentSize();
}

Vec2 ScrollView::getContentOffset() const { return _container ? _container->getPosition() : Vec2(); }

Vec2 ScrollView::maxContainerOffset() const {
    if (!_container) return Vec2();
    const Size& size = _container->getContentSize();
    float width = size.width * _container->getScaleX();
    float height = size.height * _container->getScaleY();
    // Offsets are positions; a container placed by its anchor sits that far
    // from its lower-left corner.
    Vec2 shift;
    if (!_container->isIgnoreAnchorPointForPosition()) {
        shift = Vec2(_container->getAnchorPoint().x * width, _container->getAnchorPoint().y * height);
    }
    return shift;
}

// A 400 wide container anchored at its centre in a 200 wide view has a maximum x of 200 and a
// minimum of 200 + (200 - 400) = 0. The size is scaled first, so zooming moves the limits.
Vec2 ScrollView::minContainerOffset() const {
    if (!_container) return Vec2();
    const Size& size = _container->getContentSize();
    float width = size.width * _container->getScaleX();
    float height = size.height * _container->getScaleY();
    return maxContainerOffset() + Vec2(_viewSize.width - width, _viewSize.height - height);
}

Vec2 ScrollView::clampToBounds(const Vec2& offset) const {
    Vec2 lo = minContainerOffset();
    Vec2 hi = maxContainerOffset();
    return Vec2(clampAxis(offset.x, lo.x, hi.x), clampAxis(offset.y, lo.y, hi.y));
}

// Widens the bounds by a share of the view size at both ends. A 200 wide view over a 500 wide
// container with no anchor shift has bounds -300 to 0 and lets x run from -340 to 40. The limits
// are sorted first, since a container smaller than the view has them reversed.
Vec2 ScrollView::clampToInsets(const Vec2& offset) const {
    Vec2 lo = minContainerOffset();
    Vec2 hi = maxContainerOffset();
    float padX = _viewSize.width * kInsetRatio;
    float padY = _viewSize.height * kInsetRatio;
    float loX = std::min(lo.x, hi.x) - padX;
    float hiX = std::max(lo.x, hi.x) + padX;
    float loY = std::min(lo.y, hi.y) - padY;
    float hiY = std::max(lo.y, hi.y) + padY;
    return Vec2(std::max(loX, std::min(hiX, offset.x)), std::max(loY, std::min(hiY, offset.y)));
}

void ScrollView::applyOffset(const Vec2& offset) {
    if (!_container) return;
    _container->setPosition(offset);
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    // A running animation would overwrite this offset at the next tick, so it ends here.
    _animating = false;
    applyOffset(_bounceable ? offset : clampToBounds(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    Vec2 target = _bounceable ? offset : clampToBounds(offset);
    if (duration <= 0.0f) {
        _animating = false;
        applyOffset(target);
        return;
    }
    startAnimation(target, duration);
}

// Starts from wherever the content is now, so a call in the middle of another animation takes over
// without a jump.
void ScrollView::startAnimation(const Vec2& target, float duration) {
    _animating = true;
    _animFrom = getContentOffset();
    _animTo = target;
    _animDuration = duration;
    _animElapsed = 0.0f;
    ensureTicking();
}

// Aims at the strict bounds even when bounceable, which is what brings content back from the
// inset. Content already within them starts no animation.
void ScrollView::relocateContainer(bool animated) {
    Vec2 current = getContentOffset();
    Vec2 target = clampToBounds(current);
    if (target != current) setContentOffset(target, animated);
}

void ScrollView::setZoomScale(float scale) {
    if (!_container) return;
    // With both limits at their default of 1 the scale stays 1. The minimum wins if it is above
    // the maximum.
    scale = std::max(_minScale, std::min(_maxScale, scale));
    if (_container->getScaleX() == scale && _container->getScaleY() == scale) return;
    _container->setScale(scale);
    if (_delegate) _delegate->scrollViewDidZoom(this);
    relocateContainer(false);
}

float ScrollView::getZoomScale() const { return _container ? _container->getScale() : 1.0f; }

void ScrollView::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    if (_touchListener) _touchListener->setEnabled(enabled);
    if (!enabled) cancelTouches();
}

void ScrollView::cancelTouches() {
    bool wasFollowing = !_touches.empty();
    _touches.clear();
    _dragging = false;
    _decelerating = false;
    // With the touches forgotten, no touch end will bring back content that was dragged past an
    // end, so the return starts here.
    if (wasFollowing) relocateContainer(true);
}

Rect ScrollView::getViewRect() const {
    Vec2 a = convertToWorldSpace(Vec2());
    Vec2 b = convertToWorldSpace(Vec2(_viewSize.width, _viewSize.height));
    float x = std::min(a.x, b.x);
    float y = std::min(a.y, b.y);
    return Rect(x, y, std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

bool ScrollView::isNodeVisible(Node* node) const {
    if (!node || !_container) return false;
    Vec2 a = _container->convertToNodeSpace(convertToWorldSpace(Vec2()));
    Vec2 b = _container->convertToNodeSpace(convertToWorldSpace(Vec2(_viewSize.width, _viewSize.height)));
    Rect visible(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    return visible.intersectsRect(node->getBoundingBox());
}

Vec2 ScrollView::touchPointInView(Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    (void)event;
    if (!touch || !isVisible() || !_touchEnabled || !_container) return false;
    // A hidden ancestor refuses the touch even while the view's own visible flag is set.
    for (Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    // One finger drags; a second one while the first is dragging is not ours.
    if (!_touches.empty()) return false;

    _touches.push_back(touch);
    _touchPoint = touchPointInView(touch);
    _touchMoved = false;
    _dragging = true;
    // Touching moving content catches it where it is: both a fling and an animation stop.
    _decelerating = false;
    _animating = false;
    _scrollDistance = Vec2();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    (void)event;
    if (std::find(_touches.begin(), _touches.end(), touch) == _touches.end()) return;
    if (!_dragging || _direction == Direction::NONE) return;

    Vec2 newPoint = touchPointInView(touch);
    Vec2 move = newPoint - _touchPoint;
    float distance = 0.0f;
    switch (_direction) {
        case Direction::VERTICAL:
            distance = move.y;
            break;
        case Direction::HORIZONTAL:
            distance = move.x;
            break;
        default:
            distance = move.length();
            break;
    }
    // The start point stays put below the threshold, so small moves add up. In a vertical view a
    // move of 5 is ignored; 4 more the same way makes 9, which passes 7, and the drag begins with
    // a zero move.
    if (!_touchMoved && std::fabs(distance) < kMoveThreshold) return;
    // The threshold is slack, not motion: the content starts from here.
    if (!_touchMoved) move = Vec2();
    _touchPoint = newPoint;
    _touchMoved = true;

    // Outside the view the content holds still, but the touch point has already been advanced, so
    // coming back in causes no jump.
    if (!getViewRect().containsPoint(touch->getLocation())) return;
    if (_direction == Direction::VERTICAL) move.x = 0.0f;
    if (_direction == Direction::HORIZONTAL) move.y = 0.0f;

    Vec2 target = getContentOffset() + move;
    // The latest move becomes the first step of a fling, in points per frame.
    _scrollDistance = move;
    _animating = false;
    applyOffset(_bounceable ? clampToInsets(target) : clampToBounds(target));
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    (void)event;
    auto it = std::find(_touches.begin(), _touches.end(), touch);
    if (it == _touches.end()) return;
    // Worked out before the erase, which changes the count it depends on.
    bool fling = _touches.size() == 1 && _touchMoved;
    _touches.erase(it);
    if (!_touches.empty()) return;
    _dragging = false;
    if (fling) {
        _decelerating = true;
        ensureTicking();
    } else {
        // A tap may have caught content past an end, so it is sent back from here; after a fling,
        // stepFrame does that.
        relocateContainer(true);
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    (void)event;
    auto it = std::find(_touches.begin(), _touches.end(), touch);
    if (it == _touches.end()) return;
    _touches.erase(it);
    if (!_touches.empty()) return;
    _dragging = false;
    relocateContainer(true);
}

void ScrollView::ensureTicking() {
    // One scheduled tick serves both fling and animation, and the flag keeps it from being
    // scheduled again while it runs.
    if (_ticking) return;
    _ticking = true;
    schedule([this](float dt) { stepFrame(dt); }, kTickKey);
}

void ScrollView::stepFrame(float dt) {
    if (_decelerating && !_dragging) {
        Vec2 target = getContentOffset() + _scrollDistance;
        Vec2 bounded = _bounceable ? clampToInsets(target) : clampToBounds(target);
        applyOffset(bounded);
        // A step of 20 shrinks to 19, then 18.05, and is down to 1 or less after 59 frames if no
        // end is met. The decay goes by frames and does not use dt.
        _scrollDistance = _scrollDistance * kDecelerationRate;
        bool slow =
            std::fabs(_scrollDistance.x) <= kDecelerationStop && std::fabs(_scrollDistance.y) <= kDecelerationStop;
        // A clamped step means a limit was hit. With bounds -300 to 0 and an inset of 40, offset
        // 30 plus step 20 gives 50, which is cut to 40, so the fling stops and the content heads
        // back to 0.
        if (slow || bounded != target) {
            _decelerating = false;
            relocateContainer(true);
        }
    } else {
        _decelerating = false;
    }

    // Comes after the fling block, so a return started there takes its first step in the same
    // frame.
    if (_animating) {
        _animElapsed += dt;
        float t = _animDuration > 0.0f ? std::min(1.0f, _animElapsed / _animDuration) : 1.0f;
        // The last step uses the target itself, so rounding cannot leave the content beside it.
        // With a duration of 0.15, an elapsed 0.05 puts it a third of the way.
        applyOffset(t >= 1.0f ? _animTo : _animFrom + (_animTo - _animFrom) * t);
        if (t >= 1.0f) _animating = false;
    }

    if (!_animating && !_decelerating) {
        _ticking = false;
        unschedule(kTickKey);
    }
}

void ScrollView::onExit() {
    // A view that leaves mid-drag must not keep pointers to touches it will
    // never hear the end of.
    _touches.clear();
    _dragging = false;
    Layer::onExit();
}

}  // namespace engine
