#pragma once
// A layout document read once for building: the keys of every node
// description picked out, each class resolved to its loader, the custom
// properties typed, the file's timelines and the nodes' keyframes read. A
// screen that builds many cells from one file then only makes and sets up
// the nodes. LayoutReader makes plans; LayoutDocumentCache keeps them next
// to the parsed files.
//
// Ownership: a plan holds the parsed document its pointers point into. The
// loaders are not retained: a plan holds only while its library still has
// the generation the plan was made at (a library changed or gone asks for
// a new plan). Warnings about the description itself are logged when the
// plan is made, not on every build from it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/layout/LayoutPropertyIndex.h"
#include "engine/layout/Timeline.h"

namespace engine {

class NodeLoader;

struct LayoutPlan {
    struct Custom {
        std::string name;
        Variant value;
    };
    // The keyframes of one animated property of the node, for the timeline
    // at that index of the plan's timelines.
    struct Track {
        std::size_t timeline = 0;
        TimelineProperty property = TimelineProperty::Position;
        std::vector<TimelineKeyframe> keyframes;
    };
    struct Node {
        std::string file;          // a sub-document node: its file; empty for a class node
        bool inheritOwner = true;  // a sub-document read with the owner
        NodeLoader* loader = nullptr;
        std::string name;  // the class or the sub-document's file, for log lines
        const VariantMap* properties = nullptr;
        LayoutPropertyIndex settings;  // of the properties
        std::vector<Custom> custom;
        std::vector<Track> tracks;
        const Variant* member = nullptr;
        std::vector<Node> children;
    };

    std::shared_ptr<const Variant> document;
    uint64_t libraryGeneration = 0;
    std::vector<Timeline> timelines;  // by name; callbacks unresolved
    std::string autoPlay;
    Node root;
};

}  // namespace engine
