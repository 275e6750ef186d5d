#include "engine/layout/LayoutReader.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <set>

#include "engine/base/Log.h"
#include "engine/layout/LayoutDocumentCache.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/TimelineManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"

namespace engine {

struct LayoutReader::Document {
    std::string file;
    Ref* owner = nullptr;
    Node* root = nullptr;
    std::map<std::string, Timeline> timelines;
    std::string autoPlay;
};

namespace {

constexpr int kMaxJsonDepth = 200;

Variant toVariant(const Json::Value& value) {
    switch (value.type()) {
        case Json::nullValue:
            return Variant();
        case Json::booleanValue:
            return Variant(value.asBool());
        case Json::intValue:
            if (value.isInt()) return Variant(value.asInt());
            return Variant(value.asDouble());
        case Json::uintValue:
            if (value.isInt()) return Variant(value.asInt());
            return Variant(value.asDouble());
        case Json::realValue:
            return Variant(value.asDouble());
        case Json::stringValue:
            return Variant(value.asString());
        case Json::arrayValue: {
            VariantList list;
            list.reserve(value.size());
            for (const auto& item : value) list.push_back(toVariant(item));
            return Variant(std::move(list));
        }
        case Json::objectValue: {
            VariantMap map;
            for (const auto& key : value.getMemberNames()) map.emplace(key, toVariant(value[key]));
            return Variant(std::move(map));
        }
    }
    return Variant();
}

// jsoncpp reports errors by exception as well as by result; neither leaves here.
bool parseJson(const std::string& text, Variant* out, std::string* error) {
    try {
        Json::CharReaderBuilder builder;
        builder["allowComments"] = true;
        builder["strictRoot"] = true;
        builder["failIfExtra"] = true;
        builder["rejectDupKeys"] = true;
        builder["stackLimit"] = kMaxJsonDepth;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value root;
        if (!reader->parse(text.data(), text.data() + text.size(), &root, error)) return false;
        *out = toVariant(root);
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }
}

void warnUnknownKeys(const Variant& description, const std::set<std::string>& known, const std::string& context,
                     const char* what) {
    for (const auto& [key, value] : description.asMap())
        if (!known.count(key)) ENGINE_WARN("layout %s: unknown %s key \"%s\"", context.c_str(), what, key.c_str());
}

// The keys of a node description the reader knows, each null when absent.
struct NodeParts {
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
                this->*slot = &value;
                return true;
            }
        }
        return false;
    }
    static const Variant& get(const Variant* part) { return part ? *part : Variant::null(); }
};

bool readTime(const Variant& value, float* out) {
    if (!value.isNumber()) return false;
    float time = value.asFloat();
    if (!std::isfinite(time) || time < 0) return false;
    *out = time;
    return true;
}

}  // namespace

LayoutReader* LayoutReader::create(NodeLoaderLibrary* library, LayoutMemberVariableAssigner* assigner,
                                   LayoutSelectorResolver* resolver, LayoutNodeLoadedListener* listener) {
    if (!library) {
        ENGINE_ERROR("layout reader needs a node-loader library");
        return nullptr;
    }
    auto* reader = new LayoutReader();
    reader->_library = library;
    library->retain();
    reader->_plainLoader = NodeLoader::loader();
    reader->_plainLoader->retain();
    reader->_assigner = assigner;
    reader->_resolver = resolver;
    reader->_listener = listener;
    reader->autorelease();
    return reader;
}

LayoutReader::~LayoutReader() {
    if (_plainLoader) _plainLoader->release();
    if (_library) _library->release();
}

Ref* LayoutReader::getOwner() const { return _documents.empty() ? nullptr : _documents.back()->owner; }

Node* LayoutReader::getDocumentRoot() const { return _documents.empty() ? nullptr : _documents.back()->root; }

const std::string& LayoutReader::getCurrentFileName() const {
    static const std::string none;
    return _documents.empty() ? none : _documents.back()->file;
}

void LayoutReader::fail(const std::string& message) {
    if (!_failed) ENGINE_ERROR("layout %s: %s", getCurrentFileName().c_str(), message.c_str());
    _failed = true;
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& fileName, Ref* owner) {
    if (_cache)
        if (auto parsed = _cache->find(fileName))
            return readTopLevel(Source{nullptr, std::move(parsed)}, fileName, owner);
    std::string text;
    if (!FileUtils::getInstance().getContents(fileName, &text, kMaxFileBytes)) {
        ENGINE_ERROR("layout %s: file missing, unreadable or too large", fileName.c_str());
        return nullptr;
    }
    return readTopLevel(Source{&text, nullptr, true}, fileName, owner);
}

Node* LayoutReader::readNodeGraphFromString(const std::string& text, Ref* owner, const std::string& name) {
    return readTopLevel(Source{&text}, name, owner);
}

Node* LayoutReader::readTopLevel(Source source, const std::string& name, Ref* owner) {
    if (_reading) {
        ENGINE_ERROR("layout %s: the reader is already reading; make one reader per file", name.c_str());
        return nullptr;
    }
    _reading = true;
    _failed = false;
    _deferred.clear();
    _deferred.reserve(kDeferredReserve);
    Node* root = readDocument(std::move(source), name, owner);
    std::vector<DeferredStep> deferred;
    deferred.swap(_deferred);
    _documents.clear();
    if (!root || _failed) {
        ENGINE_ERROR("layout %s: read stopped, no node returned", name.c_str());
        _reading = false;
        return nullptr;
    }
    // Keep the tree alive even if a callback drops the last other reference.
    RefPtr<Node> keep(root);
    for (auto& step : deferred) {
        if (step.call) {
            step.call();
        } else if (auto* own = dynamic_cast<LayoutNodeLoadedListener*>(step.node)) {
            own->onNodeLoaded(step.node, step.loader);
        } else if (_listener) {
            _listener->onNodeLoaded(step.node, step.loader);
        }
    }
    _reading = false;
    return root;
}

Node* LayoutReader::readSubDocument(const std::string& fileName, Ref* owner) {
    if (static_cast<int>(_documents.size()) > kMaxSubDocumentDepth) {
        fail("sub-documents nested deeper than " + std::to_string(kMaxSubDocumentDepth) +
             " (a file including itself?)");
        return nullptr;
    }
    if (_cache)
        if (auto parsed = _cache->find(fileName))
            return readDocument(Source{nullptr, std::move(parsed)}, fileName, owner);
    std::string text;
    if (!FileUtils::getInstance().getContents(fileName, &text, kMaxFileBytes)) {
        fail("sub-document \"" + fileName + "\" missing, unreadable or too large");
        return nullptr;
    }
    return readDocument(Source{&text, nullptr, true}, fileName, owner);
}

Node* LayoutReader::readDocument(Source source, const std::string& name, Ref* owner) {
    auto document = std::make_unique<Document>();
    document->file = name;
    document->owner = owner;
    _documents.push_back(std::move(document));
    Document& doc = *_documents.back();

    std::shared_ptr<const Variant> parsed = std::move(source.parsed);
    if (!parsed) {
        auto fresh = std::make_shared<Variant>();
        std::string error;
        if (!source.text || !parseJson(*source.text, fresh.get(), &error)) {
            fail("not a layout file: " + error);
            _documents.pop_back();
            return nullptr;
        }
        parsed = std::move(fresh);
        if (_cache && source.cacheAsFile) _cache->store(name, parsed);
    }
    const Variant& description = *parsed;
    if (!description.isMap() || !description["root"].isMap()) {
        fail("a layout file is an object with a \"root\" node");
        _documents.pop_back();
        return nullptr;
    }
    static const std::set<std::string> kFileKeys{"format", "version", "root", "timelines", "autoPlay"};
    warnUnknownKeys(description, kFileKeys, name, "file");
    readTimelines(description["timelines"]);
    if (description.has("autoPlay")) {
        if (description["autoPlay"].isString())
            doc.autoPlay = description["autoPlay"].asString();
        else
            ENGINE_WARN("layout %s: \"autoPlay\" is not a text", name.c_str());
    }
    Node* root = _failed ? nullptr : buildNode(description["root"], nullptr, 0);
    if (!root || _failed) {
        _documents.pop_back();
        return nullptr;
    }

    TimelineManager* manager = TimelineManager::create();
    manager->setRootNode(root);
    for (auto& [timelineName, timeline] : doc.timelines) {
        for (TimelineCallback& callback : timeline.callbacks) {
            VariantMap selector{{"name", Variant(callback.selector)}, {"target", Variant(callback.target)}};
            callback.handler = resolveCallFuncSelector(Variant(std::move(selector)));
        }
        manager->addTimeline(std::move(timeline));
    }
    root->setUserObject(manager);
    if (!doc.autoPlay.empty()) {
        if (manager->hasTimeline(doc.autoPlay)) {
            manager->setAutoPlayTimelineName(doc.autoPlay);
            RefPtr<TimelineManager> held(manager);
            _deferred.push_back(
                {nullptr, nullptr, [held] { held->runTimelineNamed(held->getAutoPlayTimelineName()); }});
        } else {
            ENGINE_WARN("layout %s: auto-play timeline \"%s\" is not declared", name.c_str(), doc.autoPlay.c_str());
        }
    }
    _documents.pop_back();
    return root;
}

void LayoutReader::readTimelines(const Variant& timelines) {
    if (timelines.isNull()) return;
    Document& doc = *_documents.back();
    if (!timelines.isList()) {
        ENGINE_WARN("layout %s: \"timelines\" is not a list", doc.file.c_str());
        return;
    }
    for (const Variant& entry : timelines.asList()) {
        const std::string& name = entry["name"].asString();
        float duration = 0;
        if (!entry.isMap() || !entry["name"].isString() || name.empty() || !readTime(entry["duration"], &duration)) {
            ENGINE_WARN("layout %s: a timeline needs a \"name\" and a \"duration\" of 0 or more", doc.file.c_str());
            continue;
        }
        static const std::set<std::string> kTimelineKeys{"name", "duration", "callbacks"};
        warnUnknownKeys(entry, kTimelineKeys, doc.file, "timeline");
        if (doc.timelines.count(name)) {
            ENGINE_WARN("layout %s: timeline \"%s\" declared twice; the first is kept", doc.file.c_str(), name.c_str());
            continue;
        }
        Timeline& timeline = doc.timelines[name];
        timeline.name = name;
        timeline.duration = duration;
        // Callbacks are resolved once the root exists; keep the descriptions.
        for (const Variant& callback : entry["callbacks"].asList()) {
            TimelineCallback item;
            if (!readTime(callback["time"], &item.time) || !callback["selector"].isString()) {
                ENGINE_WARN("layout %s: timeline \"%s\": a callback needs a \"time\" and a \"selector\"",
                            doc.file.c_str(), name.c_str());
                continue;
            }
            if (item.time > duration)
                ENGINE_WARN("layout %s: timeline \"%s\": callback at %.3f after the end", doc.file.c_str(),
                            name.c_str(), item.time);
            item.selector = callback["selector"].asString();
            if (callback.has("target")) item.target = callback["target"].asString();
            timeline.callbacks.push_back(std::move(item));
        }
        std::stable_sort(timeline.callbacks.begin(), timeline.callbacks.end(),
                         [](const TimelineCallback& a, const TimelineCallback& b) { return a.time < b.time; });
    }
}

Ref* LayoutReader::targetFor(const Variant& description, const char* what, std::string* name) {
    const Document& doc = *_documents.back();
    if (!description.isMap() || !description["name"].isString() || description["name"].asString().empty()) {
        ENGINE_WARN("layout %s: a %s needs a \"name\"", doc.file.c_str(), what);
        return nullptr;
    }
    *name = description["name"].asString();
    std::string target = description.has("target") ? description["target"].asString() : "owner";
    if (target == "root") return doc.root;
    if (target != "owner") {
        ENGINE_WARN("layout %s: %s \"%s\": target \"%s\" is neither \"owner\" nor \"root\"", doc.file.c_str(), what,
                    name->c_str(), target.c_str());
        return nullptr;
    }
    if (!doc.owner)
        ENGINE_WARN("layout %s: %s \"%s\" names the owner, but the file is read without one", doc.file.c_str(), what,
                    name->c_str());
    return doc.owner;
}

MenuHandler LayoutReader::resolveMenuItemSelector(const Variant& description) {
    std::string name;
    Ref* target = targetFor(description, "menu selector", &name);
    if (!target) return {};
    MenuHandler handler;
    if (auto* resolver = dynamic_cast<LayoutSelectorResolver*>(target))
        handler = resolver->onResolveMenuItemSelector(target, name);
    if (!handler && _resolver) handler = _resolver->onResolveMenuItemSelector(target, name);
    if (!handler) ENGINE_WARN("layout %s: menu selector \"%s\" not bound", getCurrentFileName().c_str(), name.c_str());
    return handler;
}

ControlHandler LayoutReader::resolveControlSelector(const Variant& description) {
    std::string name;
    Ref* target = targetFor(description, "control selector", &name);
    if (!target) return {};
    ControlHandler handler;
    if (auto* resolver = dynamic_cast<LayoutSelectorResolver*>(target))
        handler = resolver->onResolveControlSelector(target, name);
    if (!handler && _resolver) handler = _resolver->onResolveControlSelector(target, name);
    if (!handler)
        ENGINE_WARN("layout %s: control selector \"%s\" not bound", getCurrentFileName().c_str(), name.c_str());
    return handler;
}

CallFuncHandler LayoutReader::resolveCallFuncSelector(const Variant& description) {
    std::string name;
    Ref* target = targetFor(description, "timeline callback", &name);
    if (!target) return {};
    CallFuncHandler handler;
    if (auto* resolver = dynamic_cast<LayoutSelectorResolver*>(target))
        handler = resolver->onResolveCallFuncSelector(target, name);
    if (!handler && _resolver) handler = _resolver->onResolveCallFuncSelector(target, name);
    if (!handler)
        ENGINE_WARN("layout %s: timeline callback \"%s\" not bound", getCurrentFileName().c_str(), name.c_str());
    return handler;
}

Node* LayoutReader::readNode(const Variant& description, Node* parent) {
    if (_documents.empty()) {
        ENGINE_ERROR("layout: readNode outside a read");
        return nullptr;
    }
    return buildNode(description, parent, 1);
}

Node* LayoutReader::buildNode(const Variant& description, Node* parent, int depth) {
    Document& doc = *_documents.back();
    if (depth > kMaxNodeDepth) {
        fail("nodes nested deeper than " + std::to_string(kMaxNodeDepth));
        return nullptr;
    }
    if (!description.isMap()) {
        fail("a node is not an object");
        return nullptr;
    }
    // One walk over the node's keys picks out those the reader knows and
    // warns about the others, in key order.
    NodeParts parts;
    for (const auto& [key, value] : description.asMap())
        if (!parts.take(key, value)) ENGINE_WARN("layout %s: unknown node key \"%s\"", doc.file.c_str(), key.c_str());

    Node* node = nullptr;
    NodeLoader* loader = nullptr;
    // The log context, "<file> <class>" or "<file> sub-document <file>",
    // joined only when a line is written.
    const char* separator = " ";
    std::string contextName;  // the sub-document's file or the class name
    if (parts.file) {
        contextName = parts.file->asString();
        const std::string& file = contextName;
        if (!parts.file->isString() || file.empty() || parts.className) {
            fail("a sub-document node names one \"file\" and no \"class\"");
            return nullptr;
        }
        std::string rule = parts.owner ? parts.owner->asString() : "inherit";
        if (rule != "inherit" && rule != "none") {
            fail("sub-document \"" + file + "\": \"owner\" is \"inherit\" or \"none\"");
            return nullptr;
        }
        node = readSubDocument(file, rule == "inherit" ? doc.owner : nullptr);
        if (!node || _failed) return nullptr;
        loader = _plainLoader;
        separator = " sub-document ";
    } else {
        if (!parts.className || !parts.className->isString()) {
            fail("a node needs a \"class\" or a \"file\"");
            return nullptr;
        }
        contextName = parts.className->asString();
        const std::string& className = contextName;
        loader = _library->getNodeLoader(className);
        if (!loader) {
            fail("class \"" + className + "\" is not registered");
            return nullptr;
        }
        node = loader->createNode(parent, this);
        if (!node) {
            fail("the loader of \"" + className + "\" made no node");
            return nullptr;
        }
    }
    if (!doc.root) doc.root = node;

    const Variant& properties = NodeParts::get(parts.properties);
    LayoutProperties settings(properties.asMap(), doc.file, separator, contextName);
    if (!properties.isNull() && !properties.isMap())
        ENGINE_WARN("layout %s: \"properties\" is not an object", settings.context().c_str());
    loader->applyProperties(node, parent, settings, this);
    if (_failed) return nullptr;
    for (const auto& key : settings.unusedKeys())
        ENGINE_WARN("layout %s: unknown property \"%s\"", settings.context().c_str(), key.c_str());

    readCustomProperties(node, NodeParts::get(parts.custom), settings);
    readTracks(node, NodeParts::get(parts.timelines), settings);

    const Variant& children = NodeParts::get(parts.children);
    if (!children.isNull() && !children.isList()) {
        fail("\"children\" of " + settings.context() + " is not a list");
        return nullptr;
    }
    for (const Variant& childDescription : children.asList()) {
        Node* child = buildNode(childDescription, node, depth + 1);
        if (!child || _failed) return nullptr;
        loader->addChildFromFile(node, child);
    }

    if (parts.member) {
        std::string name;
        Ref* target = targetFor(*parts.member, "member variable", &name);
        if (target) {
            LayoutMemberVariableAssigner* assigner = _assigner;
            std::string file = doc.file;
            _deferred.push_back({nullptr, nullptr, [target, name, node, assigner, file] {
                                     bool taken = false;
                                     if (auto* own = dynamic_cast<LayoutMemberVariableAssigner*>(target))
                                         taken = own->onAssignMemberVariable(target, name, node);
                                     if (!taken && assigner)
                                         taken = assigner->onAssignMemberVariable(target, name, node);
                                     if (!taken)
                                         ENGINE_WARN("layout %s: member variable \"%s\" not taken", file.c_str(),
                                                     name.c_str());
                                 }});
        }
    }
    if (loader != _plainLoader) _deferred.push_back({node, loader, {}});
    return node;
}

void LayoutReader::readCustomProperties(Node* node, const Variant& custom, const LayoutProperties& settings) {
    if (custom.isNull()) return;
    if (!custom.isMap()) {
        ENGINE_WARN("layout %s: \"custom\" is not an object", settings.context().c_str());
        return;
    }
    for (const auto& [name, entry] : custom.asMap()) {
        const std::string& type = entry["type"].asString();
        const Variant& raw = entry["value"];
        Variant value;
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
                settings.context().c_str(), name.c_str());
            continue;
        }
        bool taken = false;
        if (auto* own = dynamic_cast<LayoutMemberVariableAssigner*>(node))
            taken = own->onAssignCustomProperty(node, name, value);
        if (!taken && _assigner) taken = _assigner->onAssignCustomProperty(node, name, value);
        if (!taken)
            ENGINE_WARN("layout %s: custom property \"%s\" not taken", settings.context().c_str(), name.c_str());
    }
}

void LayoutReader::readTracks(Node* node, const Variant& tracks, const LayoutProperties& settings) {
    if (tracks.isNull()) return;
    Document& doc = *_documents.back();
    if (!tracks.isMap()) {
        ENGINE_WARN("layout %s: \"timelines\" of a node is not an object", settings.context().c_str());
        return;
    }
    static const std::map<std::string, TimelineProperty> kProperties{
        {"visible", TimelineProperty::Visible},   {"position", TimelineProperty::Position},
        {"opacity", TimelineProperty::Opacity},   {"scale", TimelineProperty::Scale},
        {"rotation", TimelineProperty::Rotation}, {"frame", TimelineProperty::Frame}};
    for (const auto& [timelineName, properties] : tracks.asMap()) {
        auto timeline = doc.timelines.find(timelineName);
        if (timeline == doc.timelines.end()) {
            ENGINE_WARN("layout %s: keyframes for undeclared timeline \"%s\"", settings.context().c_str(),
                        timelineName.c_str());
            continue;
        }
        for (const auto& [propertyName, keyframes] : properties.asMap()) {
            auto property = kProperties.find(propertyName);
            if (property == kProperties.end() || !keyframes.isList()) {
                ENGINE_WARN("layout %s: timeline \"%s\": \"%s\" is no animated property with a keyframe list",
                            settings.context().c_str(), timelineName.c_str(), propertyName.c_str());
                continue;
            }
            TimelineTrack track;
            track.node = node;
            if (node != doc.root) track.retained = node;
            track.property = property->second;
            for (const Variant& entry : keyframes.asList()) {
                TimelineKeyframe key;
                const Variant& value = entry["value"];
                bool ok = readTime(entry["time"], &key.time);
                switch (track.property) {
                    case TimelineProperty::Visible:
                        ok = ok && value.isBool();
                        key.value.x = value.asBool() ? 1.0f : 0.0f;
                        break;
                    case TimelineProperty::Opacity:
                    case TimelineProperty::Rotation:
                        ok = ok && value.isNumber();
                        key.value.x = value.asFloat();
                        break;
                    case TimelineProperty::Scale:
                        if (value.isNumber()) {
                            key.value = Vec2(value.asFloat(), value.asFloat());
                            break;
                        }
                        [[fallthrough]];
                    case TimelineProperty::Position:
                        ok = ok && value.isList() && value.size() == 2 && value.at(std::size_t{0}).isNumber() &&
                             value.at(std::size_t{1}).isNumber();
                        key.value = Vec2(value.at(std::size_t{0}).asFloat(), value.at(std::size_t{1}).asFloat());
                        break;
                    case TimelineProperty::Frame:
                        ok = ok && value.isString();
                        key.frame = value.asString();
                        break;
                }
                if (entry.has("easing")) {
                    const std::string& easing = entry["easing"].asString();
                    if (easing == "instant")
                        key.easing = TimelineEasing::Instant;
                    else if (easing != "linear")
                        ok = false;
                }
                if (!ok) {
                    ENGINE_WARN("layout %s: timeline \"%s\": a bad \"%s\" keyframe is skipped",
                                settings.context().c_str(), timelineName.c_str(), propertyName.c_str());
                    continue;
                }
                if (key.time > timeline->second.duration)
                    ENGINE_WARN("layout %s: timeline \"%s\": keyframe at %.3f after the end",
                                settings.context().c_str(), timelineName.c_str(), key.time);
                track.keyframes.push_back(std::move(key));
            }
            std::stable_sort(track.keyframes.begin(), track.keyframes.end(),
                             [](const TimelineKeyframe& a, const TimelineKeyframe& b) { return a.time < b.time; });
            if (!track.keyframes.empty()) timeline->second.tracks.push_back(std::move(track));
        }
    }
}

}  // namespace engine
