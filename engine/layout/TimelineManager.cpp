#include "engine/layout/TimelineManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

bool isStep(TimelineProperty property) {
    return property == TimelineProperty::Visible || property == TimelineProperty::Frame;
}

// Index of the last keyframe at or before the time, -1 before the first.
long keyframeAt(const std::vector<TimelineKeyframe>& keyframes, float time) {
    long found = -1;
    for (std::size_t i = 0; i < keyframes.size() && keyframes[i].time <= time; ++i) found = static_cast<long>(i);
    return found;
}

void applyValue(Node* node, TimelineProperty property, const TimelineKeyframe& key, const Vec2& value) {
    switch (property) {
        case TimelineProperty::Visible:
            node->setVisible(value.x != 0.0f);
            break;
        case TimelineProperty::Position:
            node->setPosition(value);
            break;
        case TimelineProperty::Opacity:
            node->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value.x, 0.0f, 255.0f))));
            break;
        case TimelineProperty::Scale:
            node->setScale(value.x, value.y);
            break;
        case TimelineProperty::Rotation:
            node->setRotation(value.x);
            break;
        case TimelineProperty::Frame:
            if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setSpriteFrame(key.frame);
            break;
    }
}

bool ascendingByName(const std::vector<Timeline>& timelines) {
    return std::adjacent_find(timelines.begin(), timelines.end(), [](const Timeline& a, const Timeline& b) {
               return !(a.name < b.name);
           }) == timelines.end();
}

// Shared timelines as timelines of their own: the bound tracks after any
// the timelines carry, the handlers given to the callbacks in order.
std::vector<Timeline> ownCopy(const std::vector<Timeline>& shared, std::vector<TimelineBinding>& bindings,
                              std::vector<CallFuncHandler>& handlers) {
    std::vector<Timeline> own = shared;
    for (TimelineBinding& binding : bindings) {
        TimelineTrack track;
        track.node = binding.node;
        track.retained = std::move(binding.retained);
        track.property = binding.property;
        track.keyframes = *binding.keyframes;
        own[binding.timeline].tracks.push_back(std::move(track));
    }
    std::size_t next = 0;
    for (Timeline& timeline : own)
        for (TimelineCallback& callback : timeline.callbacks)
            if (next < handlers.size()) callback.handler = std::move(handlers[next++]);
    return own;
}

}  // namespace

TimelineManager* TimelineManager::create() {
    auto* manager = new TimelineManager();
    manager->autorelease();
    return manager;
}

TimelineManager* TimelineManager::fromNode(Node* node) {
    return node ? dynamic_cast<TimelineManager*>(node->getUserObject()) : nullptr;
}

TimelineManager::~TimelineManager() { unschedule(); }

void TimelineManager::setRootNode(Node* root) {
    if (root == _root) return;
    bool wasScheduled = _scheduled;
    unschedule();
    _root = root;
    if (wasScheduled) schedule();
}

const Timeline* TimelineManager::find(const std::string& name) const {
    const std::vector<Timeline>& held = timelines();
    auto it = std::lower_bound(held.begin(), held.end(), name,
                               [](const Timeline& timeline, const std::string& key) { return timeline.name < key; });
    return it != held.end() && it->name == name ? &*it : nullptr;
}

void TimelineManager::setSharedTimelines(std::shared_ptr<const std::vector<Timeline>> timelines,
                                         std::vector<TimelineBinding> bindings, std::vector<CallFuncHandler> handlers,
                                         std::vector<std::shared_ptr<const void>> owners) {
    if (!timelines) return;
    const std::size_t count = timelines->size();
    bindings.erase(std::remove_if(bindings.begin(), bindings.end(),
                                  [count](const TimelineBinding& binding) {
                                      return binding.timeline >= count || !binding.keyframes;
                                  }),
                   bindings.end());
    if (!_shared && _timelines.empty() && ascendingByName(*timelines)) {
        _shared = std::move(timelines);
        _bindings = std::move(bindings);
        _handlers = std::move(handlers);
        _owners = std::move(owners);
        return;
    }
    addTimelines(ownCopy(*timelines, bindings, handlers));
}

void TimelineManager::ownTimelines() {
    if (!_shared) return;
    const std::ptrdiff_t running = _running ? _running - _shared->data() : -1;
    _timelines = ownCopy(*_shared, _bindings, _handlers);
    _running = running >= 0 ? &_timelines[static_cast<std::size_t>(running)] : nullptr;
    _bindings.clear();
    _handlers.clear();
    _shared.reset();
    _owners.clear();
}

void TimelineManager::addTimeline(Timeline timeline) {
    ownTimelines();
    if (_running && _running->name == timeline.name) stopTimeline();
    auto it = std::lower_bound(_timelines.begin(), _timelines.end(), timeline.name,
                               [](const Timeline& held, const std::string& key) { return held.name < key; });
    if (it != _timelines.end() && it->name == timeline.name) {
        *it = std::move(timeline);
        return;
    }
    // The insert moves the timelines: the running one is found again.
    const std::ptrdiff_t running = _running ? _running - _timelines.data() : -1;
    const std::ptrdiff_t at = it - _timelines.begin();
    _timelines.insert(it, std::move(timeline));
    if (running >= 0) _running = &_timelines[static_cast<std::size_t>(running >= at ? running + 1 : running)];
}

void TimelineManager::addTimelines(std::vector<Timeline> timelines) {
    ownTimelines();
    if (_timelines.empty() && ascendingByName(timelines)) {
        _timelines = std::move(timelines);
        return;
    }
    for (Timeline& timeline : timelines) addTimeline(std::move(timeline));
}

bool TimelineManager::hasTimeline(const std::string& name) const { return find(name) != nullptr; }

float TimelineManager::getTimelineDuration(const std::string& name) const {
    const Timeline* timeline = find(name);
    return timeline ? timeline->duration : -1.0f;
}

std::vector<std::string> TimelineManager::getTimelineNames() const {
    std::vector<std::string> names;
    for (const Timeline& timeline : timelines()) names.push_back(timeline.name);
    return names;
}

bool TimelineManager::runTimelineNamed(const std::string& name) {
    const Timeline* found = find(name);
    if (!found) {
        ENGINE_WARN("timeline \"%s\" not found", name.c_str());
        return false;
    }
    if (!_root) {
        ENGINE_WARN("timeline \"%s\" has no root node to run on", name.c_str());
        return false;
    }
    _running = found;
    _elapsed = 0.0f;
    _firstStep = true;
    ++_runGeneration;
    _lastRun = name;
    applyBetween(*_running, 0.0f, 0.0f, true);
    schedule();
    return true;
}

void TimelineManager::stopTimeline() {
    _running = nullptr;
    ++_runGeneration;
    unschedule();
}

std::string TimelineManager::getRunningTimelineName() const { return _running ? _running->name : std::string(); }

void TimelineManager::setTimelineCompletedCallback(std::function<void(const std::string&)> callback) {
    _completed = std::move(callback);
}

void TimelineManager::applyTrack(Node* node, TimelineProperty property, const std::vector<TimelineKeyframe>& keyframes,
                                 float from, float to, bool inclusive) {
    if (!node || keyframes.empty()) return;
    long index = keyframeAt(keyframes, to);
    if (index < 0) return;
    const TimelineKeyframe& key = keyframes[static_cast<std::size_t>(index)];
    bool crossed = false;
    for (const auto& k : keyframes)
        if ((inclusive ? k.time >= from : k.time > from) && k.time <= to) crossed = true;
    const TimelineKeyframe* next = static_cast<std::size_t>(index + 1) < keyframes.size()
                                       ? &keyframes[static_cast<std::size_t>(index + 1)]
                                       : nullptr;
    bool tweening = next && !isStep(property) && key.easing == TimelineEasing::Linear;
    // Step values are set when their keyframe is reached, so code may
    // change them in between; tweens follow the clock.
    if (!crossed && !tweening) return;
    Vec2 value = key.value;
    if (tweening && next->time > key.time) {
        float share = (to - key.time) / (next->time - key.time);
        value = key.value + (next->value - key.value) * share;
    }
    applyValue(node, property, key, value);
}

void TimelineManager::applyBetween(const Timeline& timeline, float from, float to, bool inclusive) {
    for (const TimelineTrack& track : timeline.tracks)
        applyTrack(track.node, track.property, track.keyframes, from, to, inclusive);
    if (!_shared) return;
    const auto index = static_cast<std::size_t>(&timeline - _shared->data());
    for (const TimelineBinding& binding : _bindings)
        if (binding.timeline == index)
            applyTrack(binding.node, binding.property, *binding.keyframes, from, to, inclusive);
}

void TimelineManager::update(float dt) {
    if (!_running || !_root || dt < 0.0f) return;
    RefPtr<TimelineManager> keepSelf(this);
    const Timeline& timeline = *_running;
    unsigned generation = _runGeneration;
    float from = _elapsed;
    bool first = _firstStep;
    _firstStep = false;
    _elapsed = std::min(_elapsed + dt, timeline.duration);
    applyBetween(timeline, from, _elapsed, false);

    // Copies: a callback may run another timeline or replace this one.
    std::vector<CallFuncHandler> due;
    if (!timeline.callbacks.empty()) {
        // Shared timelines keep their handlers apart, timeline after timeline.
        std::size_t offset = 0;
        if (_shared)
            for (const Timeline* before = _shared->data(); before != &timeline; ++before)
                offset += before->callbacks.size();
        for (std::size_t i = 0; i < timeline.callbacks.size(); ++i) {
            const TimelineCallback& callback = timeline.callbacks[i];
            if (!((first ? callback.time >= from : callback.time > from) && callback.time <= _elapsed)) continue;
            due.push_back(_shared && offset + i < _handlers.size() ? _handlers[offset + i] : callback.handler);
        }
    }
    Node* root = _root;
    for (const auto& handler : due) {
        if (handler) handler(root);
        if (generation != _runGeneration) return;
    }
    // A callback may have added timelines, which moves them.
    if (_elapsed < _running->duration) return;

    std::string name = _running->name;
    _running = nullptr;
    ++_runGeneration;
    unschedule();
    _lastCompleted = name;
    if (_completed) {
        auto completed = _completed;
        completed(name);
    }
}

const std::string& TimelineManager::scheduleKey() {
    // Written on first use: most managers never schedule. Short enough to
    // be kept in place: a list whose cells run a timeline schedules a
    // manager per cell, and each copy of a longer key is an allocation.
    if (_key.empty()) {
        // "tl" and the address in hexadecimal, written without a format call.
        char digits[2 * sizeof(uintptr_t)];
        std::size_t count = 0;
        for (uintptr_t address = reinterpret_cast<uintptr_t>(this); count == 0 || address != 0; address >>= 4)
            digits[count++] = "0123456789abcdef"[address & 0xf];
        _key = "tl";
        while (count > 0) _key += digits[--count];
    }
    return _key;
}

void TimelineManager::schedule() {
    if (!_root || _root->isScheduled(scheduleKey())) {
        _scheduled = _root != nullptr;
        return;
    }
    // On the root, so the timeline waits while the root is off the running
    // scene or paused by its exit hook.
    _root->schedule([this](float dt) { update(dt); }, 0.0f, _key);
    _scheduled = true;
}

void TimelineManager::unschedule() {
    if (!_scheduled) return;
    _scheduled = false;
    // The root is only an identity here: this may run from the root's own
    // destructor through its user object.
    if (Scheduler* scheduler = Director::getInstance()->getScheduler()) scheduler->unschedule(_key, _root);
}

}  // namespace engine
