/*
 * Runs the frame loop and hands scenes over. replaceScene parks a retained scene in _nextScene and
 * stepFrame later moves it to _runningScene through swapScene, so a callback that asks for a new
 * scene does not tear down the running one under itself. The reference taken in replaceScene
 * travels with the pointer until the scene is replaced or reset. mainLoop only works out dt and
 * passes it to stepFrame.
 */
#include "engine/scene/Director.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/AnimationCache.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes freed at process exit still reach it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : _scheduler(new Scheduler()), _actionManager(new ActionManager()), _eventDispatcher(new EventDispatcher()) {}

// Null is accepted and just drops the current view, as reset does.
void Director::setOpenGLView(GLView* view) {
    if (view == _view) return;
    if (view) view->retain();
    if (_view) _view->release();
    _view = view;
}

Size Director::getWinSize() const { return _view ? _view->getDesignResolutionSize() : Size(); }

Size Director::getWinSizeInPixels() const { return _view ? _view->getFrameSize() : Size(); }

void Director::startAnimation() {
    _animating = true;
    _nextDeltaTimeZero = true;
}

void Director::runWithScene(Scene* scene) {
    ENGINE_ASSERT(scene != nullptr);
    ENGINE_ASSERT(_runningScene == nullptr);
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    ENGINE_ASSERT(scene != nullptr);
    // Asking again for the pending scene must change nothing: going on would clean it up while it
    // is still due to run.
    if (!scene || scene == _nextScene) return;
    scene->retain();
    if (_nextScene) {
        // A scene replaced before it ever ran.
        _nextScene->cleanup();
        _nextScene->release();
    }
    _nextScene = scene;
}

// Returns the old scene with the director's reference still on it, which the caller must release.
// The pointers move before the callbacks, so getRunningScene already gives the new scene during
// the old one's onExit, and a replaceScene made by a callback waits for the next frame.
Scene* Director::swapScene() {
    Scene* old = _runningScene;
    _runningScene = _nextScene;
    _nextScene = nullptr;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    if (_runningScene) {
        _runningScene->onEnter();
        _runningScene->onEnterTransitionDidFinish();
        _runningScene->prepareScene();
    }
    return old;
}

void Director::mainLoop() {
    double now = clock().now();
    double dt = _nextDeltaTimeZero ? 0.0 : now - _lastTime;
    // A clock that steps back, say from 10.25 to 10.00, gives -0.25 and is clamped to 0.
    if (dt < 0.0) dt = 0.0;
    stepFrame(static_cast<float>(dt));
}

bool Director::stepFrame(float dt) {
    if (!_animating) return false;
    _deltaTime = dt;
    _scheduler->runMainThreadQueue();
    _scheduler->update(dt);
    _actionManager->update(dt);
    Scene* retired = _nextScene ? swapScene() : nullptr;
    if (_runningScene) _runningScene->visit();
    AutoreleasePool::instance().drain();
    if (retired) retired->release();
    ++_totalFrames;
    _lastTime = clock().now();
    _nextDeltaTimeZero = false;
    return true;
}

void Director::reset() {
    if (_runningScene) {
        Scene* scene = _runningScene;
        // Cleared before the callbacks, so code they run finds no running scene.
        _runningScene = nullptr;
        scene->onExitTransitionDidStart();
        scene->onExit();
        scene->cleanup();
        scene->release();
    }
    if (_nextScene) {
        Scene* scene = _nextScene;
        _nextScene = nullptr;
        scene->cleanup();
        scene->release();
    }
    _scheduler->unscheduleAll();
    _scheduler->discardMainThreadQueue();
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
    _eventDispatcher->setEnabled(true);
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    SpriteFrameCache::getInstance()->setSheetLoader(nullptr);
    AnimationCache::getInstance()->removeAllAnimations();
    // Draining may free objects that pool more; a few rounds settle it.
    for (int round = 0; round < 8 && AutoreleasePool::instance().size() > 0; ++round)
        AutoreleasePool::instance().drain();
    // The view goes after the drain, so objects freed there can still reach it.
    setOpenGLView(nullptr);
    _animationInterval = 1.0 / 60.0;
    _nextDeltaTimeZero = true;
    _displayStats = false;
    _animating = true;
    _targetPlatform = kTargetPlatformAndroid;
    _totalFrames = 0;
    _deltaTime = 0.0f;
}

}  // namespace engine
