#pragma once
// Stepping the headless director against something outside it (loopback
// traffic, host natives, HTTP) that needs real time to answer.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/testkit/HeadlessDirector.h"

// Frames with a little real time in between, for answers that arrive off
// the director's thread; false after `seconds` of real time.
inline bool stepInRealTime(engine::HeadlessDirector& app, const std::function<bool()>& done, double seconds = 10.0,
                           const std::function<void()>& afterFrame = nullptr) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        app.step();
        if (afterFrame) afterFrame();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}
