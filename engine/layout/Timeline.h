#pragma once
// One named timeline of a layout file: its duration, the keyframes of the
// animated properties of its nodes and its callback keyframes.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {

class Node;

enum class TimelineProperty { Visible, Position, Opacity, Scale, Rotation, Frame };

// Linear moves towards the next keyframe; Instant holds the value until the
// next keyframe. Visibility and the displayed frame are always instant.
enum class TimelineEasing { Linear, Instant };

struct TimelineKeyframe {
    float time = 0.0f;
    Vec2 value;         // position and scale; x alone for opacity, rotation and visibility (0 or 1)
    std::string frame;  // the displayed sprite frame
    TimelineEasing easing = TimelineEasing::Linear;
};

struct TimelineTrack {
    // Tracks of the document root hold it weakly (the root owns the manager);
    // every other animated node is retained by its track.
    Node* node = nullptr;
    RefPtr<Node> retained;
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKeyframe> keyframes;  // ascending time
};

// A track whose keyframes belong to timelines shared between managers (a
// layout file's, kept by its plan): the node it animates in one document
// and the keyframes, which the sharing's owner keeps alive.
struct TimelineBinding {
    std::size_t timeline = 0;  // index in the shared timelines
    Node* node = nullptr;      // held as TimelineTrack holds it
    RefPtr<Node> retained;
    TimelineProperty property = TimelineProperty::Position;
    const std::vector<TimelineKeyframe>* keyframes = nullptr;  // ascending time; not owned
};

struct TimelineCallback {
    float time = 0.0f;
    std::string selector;
    std::string target = "owner";  // "owner" or "root", as the file says
    CallFuncHandler handler;       // empty when nothing resolved it: skipped
};

struct Timeline {
    std::string name;
    float duration = 0.0f;
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineCallback> callbacks;  // ascending time
};

}  // namespace engine
