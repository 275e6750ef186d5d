// LayoutReader: making the plan of a document (LayoutPlan.h), the part of a
// read that depends on the file alone.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/layout/LayoutDocumentCache.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// A key outside the set is reported and otherwise ignored, so a misspelt key does not stop the
// read.
void warnUnknownKeys(const Variant& description, const std::set<std::string>& known, const std::string& context,
                     const char* what) {
    for (const auto& [key, value] : description.asMap())
        if (!known.count(key)) ENGINE_WARN("layout %s: unknown %s key \"%s\"", context.c_str(), what, key.c_str());
}

// The keys of a node description the reader knows, each null when absent.
struct NodeParts {
    // These pointers lead into the description's map and are good for as long as it is.
    const Variant* className = nullptr;
    const Variant* file = nullptr;
    const Variant* owner = nullptr;
    const Variant* properties = nullptr;
    const Variant* custom = nullptr;
    const Variant* member = nullptr;
    const Variant* timelines = nullptr;
    const Variant* children = nullptr;

    // False for a key the reader does not know.
    bool take(const std::string& key, const Variant& value) {
        static const std::pair<const char*, const Variant * NodeParts::*> kKeys[] = {
            {"class", &NodeParts::className},       {"file", &NodeParts::file},         {"owner", &NodeParts::owner},
            {"properties", &NodeParts::properties}, {"custom", &NodeParts::custom},     {"member", &NodeParts::member},
            {"timelines", &NodeParts::timelines},   {"children", &NodeParts::children},
        };
        for (const auto& [name, slot] : kKeys) {
            if (key == name) {
                // A key written with a null value fills its slot too. For "children" that is the
                // same as leaving it out, but "file": null still counts as a file and makes
                // planNode fail.
                this->*slot = &value;
                return true;
            }
        }
        return false;
    }
    // Gives callers a null Variant for an absent part, so they need no pointer test of their own.
    static const Variant& get(const Variant* part) { return part ? *part : Variant::null(); }
};

// Takes finite times from 0 up and leaves out unchanged otherwise. The test is made on the float,
// so a number too large for a float is refused once it has become infinite.
bool readTime(const Variant& value, float* out) {
    if (!value.isNumber()) return false;
    float time = value.asFloat();
    if (!std::isfinite(time) || time < 0) return false;
    *out = time;
    return true;
}

}  // namespace

// Reuses the cached plan when it still fits, else makes one. Text read from memory comes with
// cached false and is planned anew each time.
std::shared_ptr<const LayoutPlan> LayoutReader::planFor(const std::shared_ptr<const Variant>& parsed,
                                                        const std::string& name, bool cached) {
    if (cached && _cache) {
        std::shared_ptr<const LayoutPlan> held = _cache->findPlan(name);
        // The documents are compared by address: a file parsed again gets a new plan even if its
        // text is the same. The generation matters because a plan holds loader pointers taken from
        // the library.
        if (held && held->document == parsed && held->libraryGeneration == _library->generation()) return held;
    }
    std::shared_ptr<const LayoutPlan> plan = makePlan(parsed, name);
    // A failed plan is null and is not stored, so the next read tries again and logs the reason
    // again.
    if (plan && cached && _cache) _cache->storePlan(name, plan);
    return plan;
}

// Checks the file's outer object and turns it into a plan. Wrong timelines or a wrong "autoPlay"
// cost a warning; a missing root or a bad node makes the result null.
std::shared_ptr<const LayoutPlan> LayoutReader::makePlan(const std::shared_ptr<const Variant>& parsed,
                                                         const std::string& name) {
    const Variant& description = *parsed;
    if (!description.isMap() || !description["root"].isMap()) {
        fail("a layout file is an object with a \"root\" node");
        return nullptr;
    }
    static const std::set<std::string> kFileKeys{"format", "version", "root", "timelines", "autoPlay"};
    warnUnknownKeys(description, kFileKeys, name, "file");
    auto plan = std::make_shared<LayoutPlan>();
    // The plan's nodes point into the parsed form (properties, settings, member), so the plan must
    // share its ownership.
    plan->document = parsed;
    plan->libraryGeneration = _library->generation();
    // Timelines come before the nodes because planTracks looks them up and stores their positions
    // in this vector, which must not be reordered afterwards.
    planTimelines(description["timelines"], name, &plan->timelines);
    if (description.has("autoPlay")) {
        if (description["autoPlay"].isString())
            plan->autoPlay = description["autoPlay"].asString();
        else
            ENGINE_WARN("layout %s: \"autoPlay\" is not a text", name.c_str());
    }
    if (_failed || !planNode(description["root"], 0, plan->timelines, &plan->root)) return nullptr;
    return plan;
}

// Collects the declared timelines with their callbacks. A bad entry is skipped with a warning and
// the others are kept; nothing here makes the read fail.
void LayoutReader::planTimelines(const Variant& timelines, const std::string& file, std::vector<Timeline>* out) {
    if (timelines.isNull()) return;
    if (!timelines.isList()) {
        ENGINE_WARN("layout %s: \"timelines\" is not a list", file.c_str());
        return;
    }
    std::map<std::string, Timeline> byName;
    for (const Variant& entry : timelines.asList()) {
        const std::string& name = entry["name"].asString();
        float duration = 0;
        if (!entry.isMap() || !entry["name"].isString() || name.empty() || !readTime(entry["duration"], &duration)) {
            ENGINE_WARN("layout %s: a timeline needs a \"name\" and a \"duration\" of 0 or more", file.c_str());
            continue;
        }
        static const std::set<std::string> kTimelineKeys{"name", "duration", "callbacks"};
        warnUnknownKeys(entry, kTimelineKeys, file, "timeline");
        if (byName.count(name)) {
            ENGINE_WARN("layout %s: timeline \"%s\" declared twice; the first is kept", file.c_str(), name.c_str());
            continue;
        }
        // A reference into a std::map, so it stays good while the callbacks are filled in.
        Timeline& timeline = byName[name];
        timeline.name = name;
        timeline.duration = duration;
        // Callbacks are resolved once the root exists; keep the descriptions.
        for (const Variant& callback : entry["callbacks"].asList()) {
            TimelineCallback item;
            if (!readTime(callback["time"], &item.time) || !callback["selector"].isString()) {
                ENGINE_WARN("layout %s: timeline \"%s\": a callback needs a \"time\" and a \"selector\"", file.c_str(),
                            name.c_str());
                continue;
            }
            // A late callback is reported but kept. With a duration of 2, one at 2 passes quietly
            // and one at 2.5 is logged.
            if (item.time > duration)
                ENGINE_WARN("layout %s: timeline \"%s\": callback at %.3f after the end", file.c_str(), name.c_str(),
                            item.time);
            item.selector = callback["selector"].asString();
            if (callback.has("target")) item.target = callback["target"].asString();
            timeline.callbacks.push_back(std::move(item));
        }
        // Callbacks with the same time keep their order in the file: times 2, 0.5, 2 become 0.5
        // and then the two at 2 as written. readDocument makes its handlers in this order.
        std::stable_sort(timeline.callbacks.begin(), timeline.callbacks.end(),
                         [](const TimelineCallback& a, const TimelineCallback& b) { return a.time < b.time; });
    }
    out->reserve(byName.size());
    // The list comes out in name order, not file order: "walk" declared before "idle" gives idle
    // position 0 and walk position 1. Tracks refer to these positions.
    for (auto& [name, timeline] : byName) out->push_back(std::move(timeline));
}

// Plans one node and, by recursion, its children. Errors that leave no usable node call fail() and
// return false; faults in settings, custom properties or keyframes are logged and passed over.
// After false, out may be half filled and must be dropped.
bool LayoutReader::planNode(const Variant& description, int depth, const std::vector<Timeline>& timelines,
                            LayoutPlan::Node* out) {
    // Taken from the top document, so this must run while the file being planned is open.
    const std::string& file = getCurrentFileName();
    // The root has depth 0, so depth 64 is still accepted and a node at 65 fails: 65 levels in
    // all.
    if (depth > kMaxNodeDepth) {
        fail("nodes nested deeper than " + std::to_string(kMaxNodeDepth));
        return false;
    }
    if (!description.isMap()) {
        fail("a node is not an object");
        return false;
    }
    // One walk over the node's keys picks out those the reader knows and
    // warns about the others, in key order.
    NodeParts parts;
    for (const auto& [key, value] : description.asMap())
        if (!parts.take(key, value)) ENGINE_WARN("layout %s: unknown node key \"%s\"", file.c_str(), key.c_str());

    const char* separator = " ";
    if (parts.file) {
        out->name = parts.file->asString();
        // "file" and "class" exclude each other, because the class of such a node is settled by
        // the root of the file it names.
        if (!parts.file->isString() || out->name.empty() || parts.className) {
            fail("a sub-document node names one \"file\" and no \"class\"");
            return false;
        }
        std::string rule = parts.owner ? parts.owner->asString() : "inherit";
        if (rule != "inherit" && rule != "none") {
            fail("sub-document \"" + out->name + "\": \"owner\" is \"inherit\" or \"none\"");
            return false;
        }
        // A non-empty file is what tells buildNode to read a sub-document instead of using a
        // loader. The file itself is not opened here, so a missing one shows up when the node is
        // built.
        out->file = out->name;
        out->inheritOwner = rule == "inherit";
        separator = " sub-document ";
    } else {
        if (!parts.className || !parts.className->isString()) {
            fail("a node needs a \"class\" or a \"file\"");
            return false;
        }
        out->name = parts.className->asString();
        // Looked up once per plan, so building from a cached plan needs no search by class name.
        // planFor throws the plan away when the library's generation changes.
        out->loader = _library->getNodeLoader(out->name);
        if (!out->loader) {
            fail("class \"" + out->name + "\" is not registered");
            return false;
        }
    }
    const std::string context = file + separator + out->name;

    const Variant& properties = NodeParts::get(parts.properties);
    if (!properties.isNull() && !properties.isMap())
        ENGINE_WARN("layout %s: \"properties\" is not an object", context.c_str());
    out->properties = &properties.asMap();
    // The index keeps pointers into this map, which belongs to the parsed document, so the map
    // must not change or go while the plan is in use.
    out->settings = LayoutPropertyIndex(*out->properties);
    planCustom(NodeParts::get(parts.custom), context, &out->custom);
    planTracks(NodeParts::get(parts.timelines), context, timelines, &out->tracks);
    // Kept as a pointer and resolved by buildNode, because the owner may differ from one read of
    // the same plan to the next. Null when the node has no "member".
    out->member = parts.member;

    const Variant& children = NodeParts::get(parts.children);
    // Fails where a wrong "properties" just warns: going on would silently lose a whole subtree.
    if (!children.isNull() && !children.isList()) {
        fail("\"children\" of " + context + " is not a list");
        return false;
    }
    // Sized in full before the recursion, so the addresses handed down stay put while deeper nodes
    // are planned.
    out->children.resize(children.asList().size());
    for (std::size_t i = 0; i < out->children.size(); ++i)
        if (!planNode(children.asList()[i], depth + 1, timelines, &out->children[i])) return false;
    return true;
}

// Checks each custom property against its declared type and stores the converted value, so
// buildNode can hand it over without looking at the type again.
void LayoutReader::planCustom(const Variant& custom, const std::string& context, std::vector<LayoutPlan::Custom>* out) {
    if (custom.isNull()) return;
    if (!custom.isMap()) {
        ENGINE_WARN("layout %s: \"custom\" is not an object", context.c_str());
        return;
    }
    for (const auto& [name, entry] : custom.asMap()) {
        const std::string& type = entry["type"].asString();
        const Variant& raw = entry["value"];
        Variant value;
        // An int must be whole and at most 2147483647 in size: 3.0 is taken as 3, while 2.5 and
        // -2147483648 are refused. Infinity equals its own floor, but the size test stops it.
        if (type == "int" && raw.isNumber() && raw.asDouble() == std::floor(raw.asDouble()) &&
            std::fabs(raw.asDouble()) <= 2147483647.0)
            value = Variant(raw.asInt());
        else if (type == "float" && raw.isNumber() && std::isfinite(raw.asDouble()))
            value = Variant(raw.asFloat());
        else if (type == "bool" && raw.isBool())
            value = Variant(raw.asBool());
        else if (type == "text" && raw.isString())
            value = Variant(raw.asString());
        else {
            ENGINE_WARN(
                "layout %s: custom property \"%s\" needs a \"type\" (int, float, bool, text) and a "
                "matching \"value\"",
                context.c_str(), name.c_str());
            // Skips this property alone; the ones after it are still planned.
            continue;
        }
        out->push_back(LayoutPlan::Custom{name, std::move(value)});
    }
}

// Turns a node's keyframes, grouped by timeline and then by property, into one track per pair.
// Undeclared timelines, unknown properties and bad keyframes are logged and left out.
void LayoutReader::planTracks(const Variant& tracks, const std::string& context, const std::vector<Timeline>& timelines,
                              std::vector<LayoutPlan::Track>* out) {
    if (tracks.isNull()) return;
    if (!tracks.isMap()) {
        ENGINE_WARN("layout %s: \"timelines\" of a node is not an object", context.c_str());
        return;
    }
    static const std::map<std::string, TimelineProperty> kProperties{
        {"visible", TimelineProperty::Visible},   {"position", TimelineProperty::Position},
        {"opacity", TimelineProperty::Opacity},   {"scale", TimelineProperty::Scale},
        {"rotation", TimelineProperty::Rotation}, {"frame", TimelineProperty::Frame}};
    for (const auto& [timelineName, properties] : tracks.asMap()) {
        // Names are matched one by one against the declared list. The capture renames timelineName
        // because a structured binding cannot be captured directly before C++20.
        auto timeline =
            std::find_if(timelines.begin(), timelines.end(),
                         [&name = timelineName](const Timeline& declared) { return declared.name == name; });
        if (timeline == timelines.end()) {
            ENGINE_WARN("layout %s: keyframes for undeclared timeline \"%s\"", context.c_str(), timelineName.c_str());
            continue;
        }
        for (const auto& [propertyName, keyframes] : properties.asMap()) {
            auto property = kProperties.find(propertyName);
            if (property == kProperties.end() || !keyframes.isList()) {
                ENGINE_WARN("layout %s: timeline \"%s\": \"%s\" is no animated property with a keyframe list",
                            context.c_str(), timelineName.c_str(), propertyName.c_str());
                continue;
            }
            LayoutPlan::Track track;
            // The position in the document's timeline list, which is what the binding made by
            // buildNode carries.
            track.timeline = static_cast<std::size_t>(timeline - timelines.begin());
            track.property = property->second;
            for (const Variant& entry : keyframes.asList()) {
                TimelineKeyframe key;
                const Variant& value = entry["value"];
                // ok gathers the checks of time, value and easing; the keyframe is dropped after
                // all of them, so one warning covers several faults.
                bool ok = readTime(entry["time"], &key.time);
                switch (track.property) {
                    case TimelineProperty::Visible:
                        ok = ok && value.isBool();
                        // All number-like values share one Vec2: a bool becomes 1 or 0 in x, and
                        // opacity and rotation use x alone.
                        key.value.x = value.asBool() ? 1.0f : 0.0f;
                        break;
                    case TimelineProperty::Opacity:
                    case TimelineProperty::Rotation:
                        ok = ok && value.isNumber();
                        key.value.x = value.asFloat();
                        break;
                    case TimelineProperty::Scale:
                        // One number scales both axes: 2 becomes (2, 2). The break leaves ok as
                        // the time check set it.
                        if (value.isNumber()) {
                            key.value = Vec2(value.asFloat(), value.asFloat());
                            break;
                        }
                        // A scale that is not a number must be a pair, so it takes the same check
                        // as a position: [1, 0.5] passes, [1] does not.
                        [[fallthrough]];
                    case TimelineProperty::Position:
                        ok = ok && value.isList() && value.size() == 2 && value.at(std::size_t{0}).isNumber() &&
                             value.at(std::size_t{1}).isNumber();
                        key.value = Vec2(value.at(std::size_t{0}).asFloat(), value.at(std::size_t{1}).asFloat());
                        break;
                    case TimelineProperty::Frame:
                        ok = ok && value.isString();
                        // The frame is kept as a name; nothing here checks that such a frame
                        // exists.
                        key.frame = value.asString();
                        break;
                }
                // Without "easing", or with "linear", the keyframe keeps its default. A text other
                // than "instant" or "linear" spoils the whole keyframe.
                if (entry.has("easing")) {
                    const std::string& easing = entry["easing"].asString();
                    if (easing == "instant")
                        key.easing = TimelineEasing::Instant;
                    else if (easing != "linear")
                        ok = false;
                }
                if (!ok) {
                    ENGINE_WARN("layout %s: timeline \"%s\": a bad \"%s\" keyframe is skipped", context.c_str(),
                                timelineName.c_str(), propertyName.c_str());
                    continue;
                }
                // Reported but kept, like a callback after the end.
                if (key.time > timeline->duration)
                    ENGINE_WARN("layout %s: timeline \"%s\": keyframe at %.3f after the end", context.c_str(),
                                timelineName.c_str(), key.time);
                track.keyframes.push_back(std::move(key));
            }
            // Keyframes may be written in any order. Two with the same time keep their order in
            // the file.
            std::stable_sort(track.keyframes.begin(), track.keyframes.end(),
                             [](const TimelineKeyframe& a, const TimelineKeyframe& b) { return a.time < b.time; });
            // A track whose keyframes were all skipped is dropped, so a binding made from a plan
            // has at least one keyframe.
            if (!track.keyframes.empty()) out->push_back(std::move(track));
        }
    }
}

}  // namespace engine
