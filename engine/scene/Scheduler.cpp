/*
 * Runs per-frame updates and timed callbacks, and passes posted work to the thread that runs the
 * queue. Entries are owned by the vectors and share one state per target, which holds the pause
 * flag and lets lookups avoid the full lists. Cancelling marks an entry and detaches it from that
 * state; compact erases it later, so entries stay in place while update walks them. Only the
 * posted-work queue is locked, so everything else must stay on one thread.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Float frame times summed in double drift by far less than this.
constexpr double kTimeEpsilon = 1e-6;

// Keeps a Ref target alive across its own callback.
struct Guard {
    explicit Guard(Ref* ref) : _ref(ref) {
        if (_ref) _ref->retain();
    }
    ~Guard() {
        if (_ref) _ref->release();
    }
    // A copy would release the same reference twice.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    Ref* _ref;
};
}  // namespace

Scheduler::~Scheduler() = default;

// Counts one user for each live timer or update of the target. The paused argument matters only
// when the state is new: adding a timer to a paused target leaves it paused.
std::shared_ptr<Scheduler::TargetState> Scheduler::stateFor(const void* target, bool paused) {
    auto [it, added] = _states.try_emplace(target);
    _known.insert(target);
    if (!added) {
        ++it->second->users;
        return it->second;
    }
    it->second = std::make_shared<TargetState>();
    it->second->paused = paused;
    it->second->users = 1;
    return it->second;
}

// The state leaves the map with its last user, and the pause flag is forgotten with it. Cancelled
// entries still hold the state through their own shared pointer.
void Scheduler::releaseState(const void* target) {
    auto it = _states.find(target);
    if (it == _states.end()) return;
    if (--it->second->users > 0) return;
    _states.erase(it);
    if (_known.noteErase(_states.size())) _known.rebuild(_states);
}

Scheduler::TargetState* Scheduler::stateOf(const void* target) const {
    // A no from the filter is final and saves the map lookup; a yes still has to be checked.
    if (!_known.mayContain(target)) return nullptr;
    auto it = _states.find(target);
    return it == _states.end() ? nullptr : it->second.get();
}

// With a key, only callback timers are compared, by name; without one, selectors are compared. A
// name search therefore never returns a selector timer.
Scheduler::Timer* Scheduler::findTimer(const void* target, const std::string* key, SEL_SCHEDULE selector) const {
    TargetState* state = stateOf(target);
    if (!state) return nullptr;
    for (Timer* timer : state->timers)
        if (key ? (!timer->selector && timer->key == *key) : (timer->selector == selector)) return timer;
    return nullptr;
}

void Scheduler::scheduleImpl(const SchedulerFunc& callback, SEL_SCHEDULE selector, const void* target, Ref* ref,
                             float interval, unsigned repeat, float delay, bool paused, const std::string& key) {
    ENGINE_ASSERT(target != nullptr);
    if (!target || (!selector && !callback)) return;
    if (Timer* existing = findTimer(target, selector ? nullptr : &key, selector)) {
        // Elapsed time is kept: a timer 0.4 into an interval of 1.0 that is changed to 0.3 is due
        // at the next unpaused update, once any delay is over.
        existing->interval = std::max(0.0f, interval);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = callback;
    timer->selector = selector;
    timer->target = target;
    timer->ref = ref;
    timer->key = key;
    timer->state = stateFor(target, paused);
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->useDelay = delay > 0.0f;
    timer->repeat = repeat;
    // The raw pointer stays valid when _timers grows or is compacted, because only the owning
    // pointers move.
    timer->state->timers.push_back(timer.get());
    _timers.push_back(std::move(timer));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused) {
    ENGINE_ASSERT(selector != nullptr);
    if (!selector) return;
    scheduleImpl(SchedulerFunc(), selector, target, target, interval, repeat, delay, paused, std::string());
}

void Scheduler::scheduleUpdateImpl(const SchedulerFunc& callback, const void* target, Ref* ref, int priority,
                                   bool paused) {
    ENGINE_ASSERT(target != nullptr && callback);
    if (!target || !callback || isUpdateScheduled(target)) return;
    auto update = std::make_unique<Update>();
    update->callback = callback;
    update->target = target;
    update->ref = ref;
    update->priority = priority;
    update->state = stateFor(target, paused);
    update->state->update = update.get();
    // Inserting into _updates now would shift the entries being walked, so the new one waits for
    // compact, which does nothing unless _dirty is set.
    if (_updating) {
        _pendingUpdates.push_back(std::move(update));
        _dirty = true;
        return;
    }
    // upper_bound places the entry after its equals: adding priority 0 to 0, 0, 5 puts it third.
    auto at = std::upper_bound(_updates.begin(), _updates.end(), priority,
                               [](int p, const std::unique_ptr<Update>& u) { return p < u->priority; });
    _updates.insert(at, std::move(update));
}

void Scheduler::cancelTimer(Timer& timer) {
    // A second cancel must not release the state or raise the count again.
    if (timer.cancelled) return;
    timer.cancelled = true;
    auto& owned = timer.state->timers;
    owned.erase(std::remove(owned.begin(), owned.end(), &timer), owned.end());
    // Outside an update no callback runs, so what it holds goes now even if
    // the entry itself waits for a later compaction.
    if (!_updating) timer.callback = nullptr;
    releaseState(timer.target);
    _dirty = true;
    ++_cancelled;
}

void Scheduler::cancelUpdate(Update& update) {
    if (update.cancelled) return;
    update.cancelled = true;
    // Clearing this lets the target schedule a new update before the cancelled entry is erased.
    if (update.state->update == &update) update.state->update = nullptr;
    if (!_updating) update.callback = nullptr;
    releaseState(update.target);
    _dirty = true;
    ++_cancelled;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* timer = findTimer(target, &key, nullptr)) cancelTimer(*timer);
    compactIfCrowded();
}

void Scheduler::unschedule(SEL_SCHEDULE selector, const Ref* target) {
    if (Timer* timer = findTimer(target, nullptr, selector)) cancelTimer(*timer);
    compactIfCrowded();
}

void Scheduler::unscheduleUpdate(const void* target) {
    TargetState* state = stateOf(target);
    if (state && state->update) cancelUpdate(*state->update);
    compactIfCrowded();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    if (!target || !_known.mayContain(target)) return;
    auto it = _states.find(target);
    if (it == _states.end()) return;
    // Cancelling may drop the state: hold it. The list is taken, not
    // copied: every timer on it is cancelled.
    std::shared_ptr<TargetState> state = it->second;
    std::vector<Timer*> timers;
    // With the list swapped out, the erase inside cancelTimer has nothing to search, and the list
    // looped over here does not change.
    timers.swap(state->timers);
    for (Timer* timer : timers) cancelTimer(*timer);
    if (state->update) cancelUpdate(*state->update);
    compactIfCrowded();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : _timers) cancelTimer(*timer);
    for (auto& update : _updates) cancelUpdate(*update);
    for (auto& update : _pendingUpdates) cancelUpdate(*update);
    // During an update the entries must stay put; the compact at its end erases them.
    if (!_updating) compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(target, &key, nullptr) != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return findTimer(target, nullptr, selector) != nullptr;
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    TargetState* state = stateOf(target);
    return state && state->update != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    // A target with nothing scheduled has no state, so pausing it in advance has no effect.
    if (TargetState* state = stateOf(target)) state->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    if (TargetState* state = stateOf(target)) state->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    TargetState* state = stateOf(target);
    return state && state->paused;
}

void Scheduler::fire(Timer& timer, float dt) {
    Guard guard(timer.ref);
    ++timer.fired;
    // With repeat 2 the third fire is the last, as fired is then 3.
    bool last = timer.repeat != REPEAT_FOREVER && timer.fired > timer.repeat;
    // Cancel first so that the callback may schedule the same key anew.
    if (last) cancelTimer(timer);
    if (timer.selector)
        (timer.ref->*timer.selector)(dt);
    else
        timer.callback(dt);
}

void Scheduler::update(float dt) {
    // While this is set, new updates are parked and cancelled callbacks are kept, so a callback is
    // not destroyed while it is running.
    _updating = true;
    for (std::size_t i = 0; i < _updates.size(); ++i) {
        Update& update = *_updates[i];
        if (update.cancelled || update.state->paused) continue;
        Guard guard(update.ref);
        // A cancelled entry lives until compact(), so it may unschedule itself.
        update.callback(dt);
    }
    const std::size_t timerCount = _timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        // This refers to the timer itself, not to a vector slot, so it survives a callback that
        // schedules more timers and makes the vector grow.
        Timer& timer = *_timers[i];
        // A paused timer gathers no time and resumes with the wait it had left.
        if (timer.cancelled || timer.state->paused) continue;
        timer.elapsed += dt;
        // With delay 0.5 and dt 0.2, the third update fires with 0.6, and the 0.1 beyond the delay
        // counts towards the first interval.
        if (timer.useDelay) {
            if (timer.elapsed + kTimeEpsilon < timer.delay) continue;
            double passed = timer.elapsed;
            timer.elapsed = std::max(0.0, timer.elapsed - timer.delay);
            timer.useDelay = false;
            fire(timer, static_cast<float>(passed));
            continue;
        }
        if (timer.interval <= 0.0) {
            timer.elapsed = 0.0;
            fire(timer, dt);
            continue;
        }
        if (timer.elapsed + kTimeEpsilon < timer.interval) continue;
        double passed = timer.elapsed;
        // At most one fire per frame; a backlog shrinks to one interval.
        timer.elapsed = std::min(timer.elapsed - timer.interval, timer.interval);
        // The tolerance can let a timer fire slightly early, leaving a tiny negative remainder;
        // this resets it to zero.
        if (timer.elapsed < kTimeEpsilon) timer.elapsed = 0.0;
        fire(timer, static_cast<float>(passed));
    }
    _updating = false;
    compact();
}

void Scheduler::compactIfCrowded() {
    if (_updating) return;
    const std::size_t size = _timers.size() + _updates.size();
    // 64 cancelled entries out of 128 trigger a compaction, while 64 out of 200 wait. Each sweep
    // thus removes at least half of the entries it counts.
    if (_cancelled >= 64 && _cancelled * 2 >= size) compact();
}

void Scheduler::compact() {
    if (!_dirty) return;
    _dirty = false;
    _cancelled = 0;
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), [](const auto& t) { return t->cancelled; }),
                  _timers.end());
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [](const auto& u) { return u->cancelled; }),
                   _updates.end());
    // Parked updates join in the order they were scheduled, which keeps equal priorities in
    // registration order. Cancelled ones are skipped and destroyed by the clear below.
    for (auto& pending : _pendingUpdates) {
        if (pending->cancelled) continue;
        int priority = pending->priority;
        auto at = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                   [](int p, const std::unique_ptr<Update>& u) { return p < u->priority; });
        _updates.insert(at, std::move(pending));
    }
    _pendingUpdates.clear();
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    // An empty function is refused here because calling it later would throw.
    if (!function) return;
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queue.push_back(std::move(function));
}

void Scheduler::runMainThreadQueue() {
    {
        // The lock covers only the swap. Holding it while the functions run would deadlock as soon
        // as one of them posted more work.
        std::lock_guard<std::mutex> lock(_queueMutex);
        if (_queue.empty()) return;
        _running.swap(_queue);
    }
    // Work posted while this runs waits for the next frame.
    for (auto& function : _running) function();
    _running.clear();
}

// Affects waiting work only; a batch already swapped into _running still runs to its end.
void Scheduler::discardMainThreadQueue() {
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queue.clear();
}

// Leaves out the batch that is currently running.
std::size_t Scheduler::getMainThreadQueueSize() const {
    std::lock_guard<std::mutex> lock(_queueMutex);
    return _queue.size();
}

}  // namespace engine
