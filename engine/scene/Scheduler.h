#pragma once
// Per-frame updates and timed callbacks, driven by the director once per
// frame. Within Scheduler::update(dt): first every per-frame update in
// ascending priority (equal priorities in registration order), then every
// timed callback in registration order. Callbacks may schedule and
// unschedule anything, themselves included; what is added during an update
// first runs in the next one. A Ref target is kept alive while its callback
// runs. The scheduler never owns targets: a target must unschedule itself
// before it dies (Node does so in its destructor).
//
// Interval 0 fires every frame with dt. A positive interval fires when the
// time accumulated since the last fire reaches it (at most once per frame)
// and is handed that accumulated time; steps that add up exactly fire
// exactly (1.0 s at dt 0.25 fires on updates 4 and 8). A delay postpones
// the first fire. repeat counts the fires after the first; REPEAT_FOREVER
// never stops.
//
// Work posted with performFunctionInMainThread (from any thread) runs in
// runMainThreadQueue, which the director calls at the start of each frame.

#include <climits>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/AddressFilter.h"
#include "engine/base/Ref.h"

namespace engine {

using SchedulerFunc = std::function<void(float)>;
using SEL_SCHEDULE = void (Ref::*)(float);

#define schedule_selector(_SELECTOR) static_cast<::engine::SEL_SCHEDULE>(&_SELECTOR)

class Scheduler : public Ref {
public:
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;

    Scheduler() = default;
    ~Scheduler() override;

    // A named callback on a target (any pointer used as an identity). The
    // same key on the same target replaces the interval only.
    template <class T>
    void schedule(const SchedulerFunc& callback, T* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key) {
        scheduleImpl(callback, nullptr, target, refOf(target), interval, repeat, delay, paused, key);
    }
    template <class T>
    void schedule(const SchedulerFunc& callback, T* target, float interval, bool paused, const std::string& key) {
        schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
    }
    // A member function of a Ref-derived target.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
        schedule(selector, target, interval, REPEAT_FOREVER, 0.0f, paused);
    }
    // The target's per-frame update; one per target.
    template <class T>
    void scheduleUpdate(const SchedulerFunc& callback, T* target, int priority, bool paused) {
        scheduleUpdateImpl(callback, target, refOf(target), priority, paused);
    }

    void unschedule(const std::string& key, const void* target);
    void unschedule(SEL_SCHEDULE selector, const Ref* target);
    void unscheduleUpdate(const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    bool isScheduled(const std::string& key, const void* target) const;
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isUpdateScheduled(const void* target) const;

    // A paused target keeps its callbacks but none of them fires. A target
    // first scheduled takes the paused flag of that call.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    void update(float dt);

    void performFunctionInMainThread(std::function<void()> function);
    void runMainThreadQueue();
    // Drops posted work that has not run yet.
    void discardMainThreadQueue();
    // Posted work waiting for the next frame; any thread.
    std::size_t getMainThreadQueueSize() const;

private:
    struct Timer;
    struct Update;
    // What a target has scheduled, so that lookups and unscheduling cost what
    // the target owns rather than what the whole scheduler holds.
    struct TargetState {
        bool paused = false;
        int users = 0;
        std::vector<Timer*> timers;  // live ones only
        Update* update = nullptr;
    };
    struct Timer {
        SchedulerFunc callback;
        SEL_SCHEDULE selector = nullptr;
        const void* target = nullptr;
        Ref* ref = nullptr;
        std::string key;
        std::shared_ptr<TargetState> state;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned repeat = 0;
        unsigned fired = 0;
        bool useDelay = false;
        bool cancelled = false;
    };
    struct Update {
        SchedulerFunc callback;
        const void* target = nullptr;
        Ref* ref = nullptr;
        int priority = 0;
        std::shared_ptr<TargetState> state;
        bool cancelled = false;
    };

    template <class T>
    static Ref* refOf(T* target) {
        if constexpr (std::is_base_of_v<Ref, T>) {
            return target;
        } else {
            return nullptr;
        }
    }
    void scheduleImpl(const SchedulerFunc& callback, SEL_SCHEDULE selector, const void* target, Ref* ref,
                      float interval, unsigned repeat, float delay, bool paused, const std::string& key);
    void scheduleUpdateImpl(const SchedulerFunc& callback, const void* target, Ref* ref, int priority, bool paused);
    std::shared_ptr<TargetState> stateFor(const void* target, bool paused);
    void releaseState(const void* target);
    // The target's state, or null.
    TargetState* stateOf(const void* target) const;
    Timer* findTimer(const void* target, const std::string* key, SEL_SCHEDULE selector) const;
    void cancelTimer(Timer& timer);
    void cancelUpdate(Update& update);
    void fire(Timer& timer, float dt);
    // Drops cancelled entries; outside an update only once enough of them
    // pile up, so tearing down a large tree stays linear.
    void compact();
    void compactIfCrowded();

    std::vector<std::unique_ptr<Timer>> _timers;
    std::vector<std::unique_ptr<Update>> _updates;  // sorted by priority
    std::vector<std::unique_ptr<Update>> _pendingUpdates;
    std::unordered_map<const void*, std::shared_ptr<TargetState>> _states;
    AddressFilter _known;  // in front of _states
    bool _updating = false;
    bool _dirty = false;
    std::size_t _cancelled = 0;

    mutable std::mutex _queueMutex;
    std::vector<std::function<void()>> _queue;
    std::vector<std::function<void()>> _running;
};

}  // namespace engine
