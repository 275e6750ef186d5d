#pragma once
// A headless director for tests. While it lives: the process clock is a
// ManualClock, every log line is captured, and the director has a view of
// the given frame size and design resolution. Frames step at dt 1/60 with
// the clock advanced by the same amount. Touches are injected at world
// points, keys by code. On destruction the director is reset (scene ended,
// schedules, actions, listeners, frames and animations dropped, release pool
// drained) and the clock and log sink restored.
//
//   HeadlessDirector app;
//   auto* scene = app.runScene(MyScene::create());  // entered and prepared
//   app.tap({100, 50});
//   app.step(60);
//   EXPECT_TRUE(app.log().contains("..."));

#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/KeyCode.h"
#include "engine/scene/Scene.h"

namespace engine {

class HeadlessDirector {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    struct Options {
        Size frameSize{960.0f, 640.0f};
        Size designSize{480.0f, 320.0f};
        int targetPlatform = kTargetPlatformAndroid;
        std::string title = "test";
    };

    HeadlessDirector();
    explicit HeadlessDirector(const Options& options);
    ~HeadlessDirector();
    HeadlessDirector(const HeadlessDirector&) = delete;
    HeadlessDirector& operator=(const HeadlessDirector&) = delete;

    Director* director() const { return Director::getInstance(); }
    GLView* view() const;
    ManualClock& clock() { return _clock; }
    LogCapture& log() { return _log; }

    // Runs (first scene) or replaces the running scene and steps one frame,
    // so the scene is running and prepared on return. Null is passed on.
    template <class T>
    T* runScene(T* scene) {
        startScene(scene);
        return scene;
    }
    Scene* runningScene() const { return director()->getRunningScene(); }

    void step(int frames = 1);
    // Whole frames of 1/60 s covering the given seconds (rounded up).
    void stepSeconds(double seconds);
    // One frame with another dt.
    void stepWithDelta(float dt);

    void touchBegan(const Vec2& point, int id = 0);
    void touchMoved(const Vec2& point, int id = 0);
    void touchEnded(const Vec2& point, int id = 0);
    void touchCancelled(const Vec2& point, int id = 0);
    // Began and ended at one point, no frame in between.
    void tap(const Vec2& point, int id = 0);
    void keyPressed(KeyCode code);
    void keyReleased(KeyCode code);
    // Pressed then released.
    void pressKey(KeyCode code);

private:
    void startScene(Scene* scene);

    ManualClock _clock;
    ScopedClock _scopedClock;
    LogCapture _log;
};

}  // namespace engine
