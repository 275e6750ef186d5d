#pragma once
// The timelines of one layout document, kept as the user object of the
// document's root. One timeline runs at a time; running another stops the
// current one without completing it. The manager advances on the root's
// scheduler, so it stops while the root is off the running scene or paused
// by its exit hook, and moves on after the enter hook.
//
// Ownership: the root's user object holds the manager; the manager holds
// the root weakly and retains the other nodes its tracks animate.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/layout/Timeline.h"

namespace engine {

class Node;

class TimelineManager : public Ref {
public:
    static TimelineManager* create();
    // The manager a layout root carries as its user object, or null.
    static TimelineManager* fromNode(Node* node);

    ~TimelineManager() override;

    // Not retained. Scheduling moves to the new root.
    void setRootNode(Node* root);
    Node* getRootNode() const { return _root; }

    // A timeline of the same name is replaced.
    void addTimeline(Timeline timeline);
    // Each as addTimeline; timelines in ascending name order given to an
    // empty manager are taken as they are, without a copy.
    void addTimelines(std::vector<Timeline> timelines);
    // Timelines shared with other managers (in ascending name order, with
    // no tracks of their own and callbacks without handlers) for an empty
    // manager: read in place, not copied. The bindings are their tracks in
    // this manager's nodes; the handlers those of their callbacks, timeline
    // after timeline. 'owners' keep keyframes the timelines' owner does not.
    // Adding a timeline later makes the manager copy them first.
    void setSharedTimelines(std::shared_ptr<const std::vector<Timeline>> timelines,
                            std::vector<TimelineBinding> bindings, std::vector<CallFuncHandler> handlers,
                            std::vector<std::shared_ptr<const void>> owners = {});
    bool hasTimeline(const std::string& name) const;
    float getTimelineDuration(const std::string& name) const;  // -1 when unknown
    std::vector<std::string> getTimelineNames() const;

    void setAutoPlayTimelineName(const std::string& name) { _autoPlay = name; }
    const std::string& getAutoPlayTimelineName() const { return _autoPlay; }

    // Applies the keyframes at time 0 at once; later keyframes, callbacks
    // (time-0 ones included) and the end come with the frames. False and a
    // log line for an unknown name (the running timeline goes on).
    bool runTimelineNamed(const std::string& name);
    // Stops the running timeline where it is; it does not complete.
    void stopTimeline();

    bool isRunning() const { return _running != nullptr; }
    std::string getRunningTimelineName() const;
    float getElapsedTime() const { return _elapsed; }
    const std::string& getLastRunTimelineName() const { return _lastRun; }
    const std::string& getLastCompletedTimelineName() const { return _lastCompleted; }

    // Called with the timeline's name after its last keyframe and callback,
    // once its duration has passed.
    void setTimelineCompletedCallback(std::function<void(const std::string&)> callback);

    // One frame; the root's scheduler calls it.
    void update(float dt);

private:
    TimelineManager() = default;
    // Applies the tracks at time 'to'; step values only when a keyframe lies
    // in (from, to], or [from, to] when inclusive.
    void applyBetween(const Timeline& timeline, float from, float to, bool inclusive);
    // The timeline of that name, or null. Adding a timeline moves the others.
    const Timeline* find(const std::string& name) const;
    const std::vector<Timeline>& timelines() const { return _shared ? *_shared : _timelines; }
    // Turns shared timelines into timelines of this manager's own.
    void ownTimelines();
    void applyTrack(Node* node, TimelineProperty property, const std::vector<TimelineKeyframe>& keyframes, float from,
                    float to, bool inclusive);
    void schedule();
    const std::string& scheduleKey();
    void unschedule();

    Node* _root = nullptr;
    std::vector<Timeline> _timelines;  // ascending by name; empty while shared
    // Shared timelines, when set, in place of _timelines.
    std::shared_ptr<const std::vector<Timeline>> _shared;
    std::vector<TimelineBinding> _bindings;
    std::vector<CallFuncHandler> _handlers;
    std::vector<std::shared_ptr<const void>> _owners;
    const Timeline* _running = nullptr;
    float _elapsed = 0.0f;
    bool _firstStep = false;
    unsigned _runGeneration = 0;
    std::string _autoPlay;
    std::string _lastRun;
    std::string _lastCompleted;
    std::function<void(const std::string&)> _completed;
    bool _scheduled = false;
    std::string _key;  // the scheduler key, empty until scheduleKey() writes it
};

}  // namespace engine
