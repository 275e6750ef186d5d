#pragma once
// The one source of time. Every timer, heartbeat and supervisor reads the
// process clock, so tests swap in a ManualClock and drive seconds by hand.

#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds from an arbitrary origin.
    virtual double now() const = 0;
    // Seconds since the Unix epoch.
    virtual double wallTime() const = 0;
    // Blocks the calling thread for the given seconds of this clock, or until
    // interrupt() is called; callers re-check their stop flag on return.
    virtual void sleepFor(double seconds) = 0;
    // Wakes every thread sleeping on this clock.
    virtual void interrupt() = 0;
};

class SystemClock : public Clock {
public:
    double now() const override;
    double wallTime() const override;
    void sleepFor(double seconds) override;
    void interrupt() override;

private:
    std::mutex _mutex;
    std::condition_variable _wake;
    uint64_t _generation = 0;
};

// Time stands still until a test advances it; sleepers wake when their
// deadline is reached. Thread-safe.
class ManualClock : public Clock {
public:
    explicit ManualClock(double start = 1000.0, double wallStart = 1.7e9);
    double now() const override;
    double wallTime() const override;
    void sleepFor(double seconds) override;
    void interrupt() override;

    void advance(double seconds);
    void set(double now);
    // Number of threads blocked in sleepFor whose wake-up is still ahead: a
    // thread whose deadline an advance has passed counts again only once it
    // has run and gone back to sleep, so a test that waits for the count
    // sees the work of that wake-up done.
    int sleepers() const;
    // Waits (in real time, bounded) until at least n threads are asleep.
    bool waitForSleepers(int n, double realSecondsLimit = 5.0) const;

private:
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    double _now;
    double _wallOffset;
    uint64_t _generation = 0;
    struct Sleeper {
        double deadline;
        uint64_t generation;
    };
    std::list<Sleeper> _sleeping;

    int countSleepers() const;  // with _mutex held
};

// The process clock. Never null; the default is a SystemClock. The caller of
// setClock keeps ownership and must restore the previous clock (null restores
// the default) before destroying its own.
Clock& clock();
Clock* setClock(Clock* clock);

// Swaps in a clock for a scope.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) : _previous(setClock(&clock)) {}
    ~ScopedClock() { setClock(_previous); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* _previous;
};

}  // namespace engine
