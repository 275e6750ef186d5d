#pragma once
// Stepping the headless director against something outside it (loopback
// traffic, host natives, HTTP) that needs real time to answer.
//
// Each stepped frame moves the director's clock (which the transport's
// supervisor, the screens' polls and the requests' waits read) on 1/60 s,
// however long the frame took in real time. While an answer is on its way
// over loopback, a loaded machine steps more frames before it arrives, so a
// timer may fire first that never does on an idle one. A wait that needs
// only the answer holds the clock instead.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/testkit/HeadlessDirector.h"

// Frames with a little real time in between, for answers that arrive off
// the director's thread; false after `seconds` of real time. While
// `holdClock` says an answer is still on its way, the frames run at dt 0.
inline bool stepInRealTime(engine::HeadlessDirector& app, const std::function<bool()>& done, double seconds = 10.0,
                           const std::function<void()>& afterFrame = nullptr,
                           const std::function<bool()>& holdClock = nullptr) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (holdClock && holdClock())
            app.stepWithDelta(0.0f);
        else
            app.step();
        if (afterFrame) afterFrame();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Frames at dt 0 until an answer from another thread is in (a connect, a
// reply, a host thread's native): the clock stands still, so nothing on it
// can happen first. `seconds` of real time only guard against a hang.
inline bool waitInRealTime(engine::HeadlessDirector& app, const std::function<bool()>& done, double seconds = 30.0,
                           const std::function<void()>& afterFrame = nullptr) {
    return stepInRealTime(app, done, seconds, afterFrame, [] { return true; });
}
