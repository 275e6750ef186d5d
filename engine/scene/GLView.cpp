/*
 * Keeps frame and design sizes and turns host input into events. The handleTouch methods convert
 * view pixels to world points, then dispatchTouch looks up or creates the Touch for the id and
 * hands it to the director's dispatcher. A touch stays in the map from began until ended or
 * cancelled.
 */
#include "engine/scene/GLView.h"

#include "engine/scene/Director.h"

namespace engine {

GLView* GLView::create(const std::string& title) {
    return createAndInit<GLView>(title, Size(kDefaultWidth, kDefaultHeight));
}

GLView* GLView::createWithRect(const std::string& title, const Rect& rect) {
    // Takes the size alone; the rectangle's origin is not used.
    return createAndInit<GLView>(title, rect.size);
}

bool GLView::init(const std::string& title, const Size& frameSize) {
    _title = title;
    _frameSize = frameSize;
    return true;
}

void GLView::setFrameSize(float width, float height) { _frameSize = Size(width, height); }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.0f || height <= 0.0f) return;
    _designSize = Size(width, height);
    _hasDesignSize = true;
    _policy = policy;
}

Size GLView::getDesignResolutionSize() const { return _hasDesignSize ? _designSize : _frameSize; }

float GLView::getScaleX() const {
    Size design = getDesignResolutionSize();
    // An empty frame with no design size would divide zero by zero here, so the scale falls back
    // to 1.
    return design.width > 0.0f ? _frameSize.width / design.width : 1.0f;
}

float GLView::getScaleY() const {
    Size design = getDesignResolutionSize();
    return design.height > 0.0f ? _frameSize.height / design.height : 1.0f;
}

Vec2 GLView::viewToWorld(float x, float y) const {
    // Flips y before scaling because the frame height is in view pixels. With a 960 by 640 frame
    // and a 480 by 320 design, both scales are 2 and (100, 40) becomes (50, 300).
    return Vec2(x / getScaleX(), (_frameSize.height - y) / getScaleY());
}

void GLView::handleTouchBegin(int id, float x, float y) { dispatchTouch(TouchPhase::Began, id, viewToWorld(x, y)); }
void GLView::handleTouchMove(int id, float x, float y) { dispatchTouch(TouchPhase::Moved, id, viewToWorld(x, y)); }
void GLView::handleTouchEnd(int id, float x, float y) { dispatchTouch(TouchPhase::Ended, id, viewToWorld(x, y)); }
void GLView::handleTouchCancel(int id, float x, float y) {
    dispatchTouch(TouchPhase::Cancelled, id, viewToWorld(x, y));
}

void GLView::dispatchTouch(TouchPhase phase, int id, const Vec2& worldPoint) {
    RefPtr<Touch> touch;
    if (phase == TouchPhase::Began) {
        touch = RefPtr<Touch>(new Touch());
        touch->release();  // the holder keeps the only reference
        touch->setTouchInfo(id, worldPoint);
        _touches[id] = touch;
    } else {
        auto it = _touches.find(id);
        if (it == _touches.end()) return;
        touch = it->second;
        touch->moveTo(worldPoint);
        // Erased before the dispatch, so a listener that begins a new touch with this id keeps its
        // entry; the local RefPtr holds the old touch until the dispatch returns.
        if (phase != TouchPhase::Moved) _touches.erase(it);
    }
    Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, touch.get());
}

void GLView::dispatchKey(KeyCode code, bool pressed) {
    Director::getInstance()->getEventDispatcher()->dispatchKey(code, pressed);
}

}  // namespace engine
