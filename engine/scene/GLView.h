#pragma once
// The stand-in for the window and its GL surface: a title, a frame size in
// pixels and a design resolution. Touches arrive here from the host in
// view pixels (origin top left) or from tests in world points, and go to
// the director's event dispatcher; keys likewise.

#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/KeyCode.h"
#include "engine/scene/Touch.h"

namespace engine {

enum class ResolutionPolicy {
    // Stretches the design resolution over the whole frame, x and y apart.
    EXACT_FIT,
};

class GLView : public Ref {
public:
    static constexpr float kDefaultWidth = 960.0f;
    static constexpr float kDefaultHeight = 640.0f;

    static GLView* create(const std::string& title);
    static GLView* createWithRect(const std::string& title, const Rect& rect);
    GLView() = default;
    bool init(const std::string& title, const Size& frameSize);

    const std::string& getViewName() const { return _title; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size until a design resolution is set.
    Size getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    float getScaleX() const;
    float getScaleY() const;
    Size getVisibleSize() const { return getDesignResolutionSize(); }
    Vec2 getVisibleOrigin() const { return Vec2(); }

    // View pixels, y down.
    void handleTouchBegin(int id, float x, float y);
    void handleTouchMove(int id, float x, float y);
    void handleTouchEnd(int id, float x, float y);
    void handleTouchCancel(int id, float x, float y);
    Vec2 viewToWorld(float x, float y) const;
    // World points. A moved, ended or cancelled touch with an unknown id is
    // ignored; a began with a known id restarts it.
    void dispatchTouch(TouchPhase phase, int id, const Vec2& worldPoint);
    void dispatchKey(KeyCode code, bool pressed);

private:
    std::string _title;
    Size _frameSize{kDefaultWidth, kDefaultHeight};
    Size _designSize;
    bool _hasDesignSize = false;
    ResolutionPolicy _policy = ResolutionPolicy::EXACT_FIT;
    std::map<int, RefPtr<Touch>> _touches;
};

}  // namespace engine
