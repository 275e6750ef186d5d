/*
 * Supplies real time through SystemClock and hand-driven time through ManualClock, and holds the
 * pointer that decides which clock the process uses. Both sleep on a condition variable and keep a
 * generation counter that interrupt raises; a sleeper wakes when the counter differs from the
 * value it read on entry. In ManualClock one condition variable serves both the sleepers and
 * waitForSleepers, so changes to the time, the generation or the sleeper list notify all waiters.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {

double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double SystemClock::wallTime() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void SystemClock::sleepFor(double seconds) {
    std::unique_lock<std::mutex> lock(_mutex);
    uint64_t generation = _generation;
    // Zero, negative and NaN seconds return at once. The predicate keeps a spurious wake-up from
    // ending the sleep early.
    _wake.wait_for(lock, std::chrono::duration<double>(seconds > 0 ? seconds : 0),
                   [&] { return _generation != generation; });
}

void SystemClock::interrupt() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        ++_generation;
    }
    _wake.notify_all();
}

// The offset ties the two times together: with the defaults it is 1.7e9 - 1000, so advance and set
// move wallTime by the same amount as now.
ManualClock::ManualClock(double start, double wallStart) : _now(start), _wallOffset(wallStart - start) {}

double ManualClock::now() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _now;
}

double ManualClock::wallTime() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _now + _wallOffset;
}

void ManualClock::sleepFor(double seconds) {
    std::unique_lock<std::mutex> lock(_mutex);
    double deadline = _now + (seconds > 0 ? seconds : 0);
    uint64_t generation = _generation;
    // A list keeps this iterator valid while other threads add and remove their own entries during
    // the wait.
    auto self = _sleeping.insert(_sleeping.end(), Sleeper{deadline, generation});
    _changed.notify_all();
    _changed.wait(lock, [&] { return _now >= deadline || _generation != generation; });
    _sleeping.erase(self);
    _changed.notify_all();
}

void ManualClock::interrupt() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        ++_generation;
    }
    _changed.notify_all();
}

void ManualClock::advance(double seconds) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _now += seconds;
    }
    _changed.notify_all();
}

void ManualClock::set(double now) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _now = now;
    }
    _changed.notify_all();
}

int ManualClock::countSleepers() const {
    int count = 0;
    // Example: at 1000, two threads sleep until 1005 and 1010. After advance(5) the count is 1 at
    // once, even before the first thread has run.
    for (const Sleeper& sleeper : _sleeping)
        if (sleeper.deadline > _now && sleeper.generation == _generation) ++count;
    return count;
}

int ManualClock::sleepers() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return countSleepers();
}

bool ManualClock::waitForSleepers(int n, double realSecondsLimit) const {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, std::chrono::duration<double>(realSecondsLimit),
                             [&] { return countSleepers() >= n; });
}

namespace {

SystemClock& defaultClock() {
    static SystemClock* clock = new SystemClock();  // never destroyed: threads may sleep on it at exit
    return *clock;
}

std::atomic<Clock*>& clockSlot() {
    static std::atomic<Clock*> slot{nullptr};
    return slot;
}

}  // namespace

Clock& clock() {
    Clock* current = clockSlot().load(std::memory_order_acquire);
    return current ? *current : defaultClock();
}

// Null in the slot stands for the default clock, so a returned null can be passed back later to
// restore it.
Clock* setClock(Clock* clock) { return clockSlot().exchange(clock, std::memory_order_acq_rel); }

}  // namespace engine
