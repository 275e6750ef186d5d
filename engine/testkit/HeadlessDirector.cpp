/*
 * Drives the shared director by hand, with a manual clock and no real window loop. The constructor
 * resets the director and gives it a view; after that each step advances the clock and runs one
 * frame, while touches and keys go straight to the view between frames. The director is a
 * process-wide singleton, so state left by earlier code is dropped both on construction and on
 * destruction.
 */
#include "engine/testkit/HeadlessDirector.h"

#include <cmath>

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/GLView.h"

namespace engine {

HeadlessDirector::HeadlessDirector() : HeadlessDirector(Options()) {}

HeadlessDirector::HeadlessDirector(const Options& options) : _scopedClock(_clock) {
    Director* d = director();
    d->reset();
    GLView* glView =
        GLView::createWithRect(options.title, Rect(0, 0, options.frameSize.width, options.frameSize.height));
    glView->setDesignResolutionSize(options.designSize.width, options.designSize.height, ResolutionPolicy::EXACT_FIT);
    d->setOpenGLView(glView);
    d->setTargetPlatform(options.targetPlatform);
    d->setAnimationInterval(kFrameTime);
}

// The body runs before the members are destroyed, so the reset still sees the manual clock and its
// log lines are still captured.
HeadlessDirector::~HeadlessDirector() { director()->reset(); }

GLView* HeadlessDirector::view() const { return director()->getOpenGLView(); }

void HeadlessDirector::startScene(Scene* scene) {
    // Null leaves the running scene in place and steps no frame.
    if (!scene) return;
    if (director()->getRunningScene())
        director()->replaceScene(scene);
    else
        director()->runWithScene(scene);
    step();
}

void HeadlessDirector::step(int frames) {
    for (int i = 0; i < frames; ++i) stepWithDelta(kFrameTime);
}

// 0.06 s is 3.6 frames and runs 4; the small subtraction keeps a rounding error just above a whole
// number from adding a frame.
void HeadlessDirector::stepSeconds(double seconds) { step(static_cast<int>(std::ceil(seconds * 60.0 - 1e-9))); }

void HeadlessDirector::stepWithDelta(float dt) {
    // The clock moves first, so code run in the frame reads the time at the frame's end.
    _clock.advance(dt);
    director()->stepFrame(dt);
}

void HeadlessDirector::touchBegan(const Vec2& point, int id) { view()->dispatchTouch(TouchPhase::Began, id, point); }
void HeadlessDirector::touchMoved(const Vec2& point, int id) { view()->dispatchTouch(TouchPhase::Moved, id, point); }
void HeadlessDirector::touchEnded(const Vec2& point, int id) { view()->dispatchTouch(TouchPhase::Ended, id, point); }
void HeadlessDirector::touchCancelled(const Vec2& point, int id) {
    view()->dispatchTouch(TouchPhase::Cancelled, id, point);
}

void HeadlessDirector::tap(const Vec2& point, int id) {
    touchBegan(point, id);
    touchEnded(point, id);
}

void HeadlessDirector::keyPressed(KeyCode code) { view()->dispatchKey(code, true); }
void HeadlessDirector::keyReleased(KeyCode code) { view()->dispatchKey(code, false); }

void HeadlessDirector::pressKey(KeyCode code) {
    keyPressed(code);
    keyReleased(code);
}

}  // namespace engine
