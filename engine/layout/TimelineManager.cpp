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

void applyValue(const TimelineTrack& track, const TimelineKeyframe& key, const Vec2& value) {
    Node* node = track.node;
    switch (track.property) {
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
    auto it = std::lower_bound(_timelines.begin(), _timelines.end(), name,
                               [](const Timeline& held, const std::string& key) { return held.name < key; });
    return it != _timelines.end() && it->name == name ? &*it : nullptr;
}

void TimelineManager::addTimeline(Timeline timeline) {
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
    const bool ascending =
        std::adjacent_find(timelines.begin(), timelines.end(),
                           [](const Timeline& a, const Timeline& b) { return !(a.name < b.name); }) == timelines.end();
    if (_timelines.empty() && ascending) {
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
    for (const Timeline& timeline : _timelines) names.push_back(timeline.name);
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

void TimelineManager::applyBetween(const Timeline& timeline, float from, float to, bool inclusive) {
    for (const TimelineTrack& track : timeline.tracks) {
        if (!track.node || track.keyframes.empty()) continue;
        long index = keyframeAt(track.keyframes, to);
        if (index < 0) continue;
        const TimelineKeyframe& key = track.keyframes[static_cast<std::size_t>(index)];
        bool crossed = false;
        for (const auto& k : track.keyframes)
            if ((inclusive ? k.time >= from : k.time > from) && k.time <= to) crossed = true;
        const TimelineKeyframe* next = static_cast<std::size_t>(index + 1) < track.keyframes.size()
                                           ? &track.keyframes[static_cast<std::size_t>(index + 1)]
                                           : nullptr;
        bool tweening = next && !isStep(track.property) && key.easing == TimelineEasing::Linear;
        // Step values are set when their keyframe is reached, so code may
        // change them in between; tweens follow the clock.
        if (!crossed && !tweening) continue;
        Vec2 value = key.value;
        if (tweening && next->time > key.time) {
            float share = (to - key.time) / (next->time - key.time);
            value = key.value + (next->value - key.value) * share;
        }
        applyValue(track, key, value);
    }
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
    std::vector<TimelineCallback> callbacks;
    for (const auto& callback : timeline.callbacks)
        if ((first ? callback.time >= from : callback.time > from) && callback.time <= _elapsed)
            callbacks.push_back(callback);
    Node* root = _root;
    for (const auto& callback : callbacks) {
        if (callback.handler) callback.handler(root);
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
