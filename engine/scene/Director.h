#pragma once
// The one director: the GL view, the running scene, the frame loop and the
// scheduler, action manager and event dispatcher it owns. Main thread only,
// except Scheduler::performFunctionInMainThread.
//
// One frame (mainLoop or stepFrame), in this order:
//   1. the main-thread queue (work posted from other threads);
//   2. the scheduler: per-frame updates by priority, then timed callbacks
//      in registration order;
//   3. the actions of every running node, in the order their nodes first
//      got an action;
//   4. a pending scene swap: the replaced scene's onExit and cleanup, the
//      new scene's onEnter, onEnterTransitionDidFinish, then its
//      prepareScene, once;
//   5. the visit of the running scene (nothing is drawn);
//   6. the release-pool drain; then the replaced scene loses the director's
//      reference, so it lives until the end of the frame of the swap.
// While animation is stopped no frame runs at all.
//
// runWithScene and replaceScene only record the scene (retained): the swap
// happens at the next frame, so whatever is set up between the call and
// that frame is in place when the scene prepares itself. There is no scene
// stack and no transition.

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

// Target platform codes the game tests for.
enum TargetPlatform : int {
    kTargetPlatformUnknown = 0,
    kTargetPlatformAndroid = 3,
    kTargetPlatformPhone = 4,
    kTargetPlatformTablet = 5,
};

class Director {
public:
    static Director* getInstance();

    // Retains the view.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view; }
    // The design resolution, or the frame size without one (zero without a
    // view).
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2(); }

    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }
    void setDisplayStats(bool display) { _displayStats = display; }
    bool isDisplayStats() const { return _displayStats; }
    void stopAnimation() { _animating = false; }
    // The first frame after a restart gets dt 0.
    void startAnimation();
    bool isAnimating() const { return _animating; }

    int getTargetPlatform() const { return _targetPlatform; }
    void setTargetPlatform(int platform) { _targetPlatform = platform; }

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // Null before the first swap.
    Scene* getRunningScene() const { return _runningScene; }
    Scene* getNextScene() const { return _nextScene; }

    // One frame with dt from engine::clock() since the last frame.
    void mainLoop();
    // One frame with the given dt; returns false when animation is stopped.
    bool stepFrame(float dt);
    unsigned getTotalFrames() const { return _totalFrames; }
    float getDeltaTime() const { return _deltaTime; }

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    // Ends the running scene and empties every registry: scheduled
    // callbacks (process-wide managers' included), actions, listeners,
    // sprite frames, animations, the release pool; forgets the view and the
    // sprite-sheet loader and restores the defaults. For shut-down and tests.
    void reset();

private:
    Director();
    Scene* swapScene();

    GLView* _view = nullptr;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    double _animationInterval = 1.0 / 60.0;
    double _lastTime = 0.0;
    bool _nextDeltaTimeZero = true;
    bool _displayStats = false;
    bool _animating = true;
    int _targetPlatform = kTargetPlatformAndroid;
    unsigned _totalFrames = 0;
    float _deltaTime = 0.0f;
};

}  // namespace engine
