/*
 * Builds a node tree from layout text in stages: the text becomes a Variant (or comes parsed from
 * the cache), the Variant becomes a plan, and buildNode walks the plan to make nodes. Every open
 * file has a Document on a stack, and a sub-document goes through readDocument again while the
 * file that names it waits below. Nested files share _failed, which is tested on the way back up,
 * and _deferred, which collects member assignments, loaded calls and auto-play starts.
 * readTopLevel runs that list once the tree is complete and the stack is empty.
 */
#include "engine/layout/LayoutReader.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "engine/base/Log.h"
#include "engine/layout/CachedCast.h"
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

// The state of one open file. Documents are recycled through _spareDocuments: popDocument must
// empty tracks, owners and timelines, because pushDocument sets just the other three fields.
struct LayoutReader::Document {
    const std::string* file = nullptr;  // the name the read was given; outlives the document
    Ref* owner = nullptr;
    Node* root = nullptr;
    const std::vector<Timeline>* timelines = nullptr;  // the plan's
    // The tracks of the nodes built, bound to the plan's keyframes. The
    // storage stays with the document for the reads after.
    std::vector<TimelineBinding> tracks;
    // Plans of nodes read on their own (readNode), which hold keyframes.
    std::vector<std::shared_ptr<const void>> owners;
};

namespace {

// Counts JSON levels, not nodes. The file object is level 1, the root node level 2, and a child
// lies two levels deeper (its list, then itself), so a node at the node limit of 64 opens at level
// 130 and still has room for its settings.
constexpr int kMaxJsonDepth = 200;

// Copies the whole tree by recursion; the depth limit set in parseJson bounds it.
Variant toVariant(const Json::Value& value) {
    switch (value.type()) {
        case Json::nullValue:
            return Variant();
        case Json::booleanValue:
            return Variant(value.asBool());
        case Json::intValue:
            // A whole number outside the int range becomes a double: 7 stays an int, 3000000000
            // does not.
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
        // With these three settings a bare value as the root, text after the root, or a key
        // repeated in one object makes the parse fail instead of being accepted quietly.
        builder["strictRoot"] = true;
        builder["failIfExtra"] = true;
        builder["rejectDupKeys"] = true;
        // jsoncpp throws when this depth is passed, so the catch below turns deep nesting into an
        // ordinary parse error.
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

}  // namespace

// The reader comes back in the release pool, so a caller that keeps it must retain it. The library
// and the plain loader are retained here and released in the destructor.
LayoutReader* LayoutReader::create(NodeLoaderLibrary* library, LayoutMemberVariableAssigner* assigner,
                                   LayoutSelectorResolver* resolver, LayoutNodeLoadedListener* listener) {
    if (!library) {
        ENGINE_ERROR("layout reader needs a node-loader library");
        return nullptr;
    }
    auto* reader = new LayoutReader();
    reader->_library = library;
    library->retain();
    // buildNode also compares against this pointer to recognise nodes that came from a
    // sub-document, so it must stay the same for the reader's whole life.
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

// Answers for the innermost open file. The stack is empty by the time deferred steps run, so a
// callback asking then gets null here and an empty file name.
Ref* LayoutReader::getOwner() const { return _documents.empty() ? nullptr : _documents.back()->owner; }

Node* LayoutReader::getDocumentRoot() const { return _documents.empty() ? nullptr : _documents.back()->root; }

const std::string& LayoutReader::getCurrentFileName() const {
    static const std::string none;
    return _documents.empty() ? none : *_documents.back()->file;
}

// Logs the first failure of a read and stays quiet about the ones that follow from it. It does not
// unwind anything: the code that called out must test _failed and return.
void LayoutReader::fail(const std::string& message) {
    if (!_failed) ENGINE_ERROR("layout %s: %s", getCurrentFileName().c_str(), message.c_str());
    _failed = true;
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& fileName, Ref* owner) {
    if (_cache)
        if (auto parsed = _cache->find(fileName))
            return readTopLevel(Source{nullptr, std::move(parsed)}, fileName, owner);
    // Taken before the contents are read: if the file changes in between, the cache entry carries
    // the older version and cannot claim to be newer than its text.
    const uint64_t fileVersion = _cache ? FileUtils::getInstance().versionOf(fileName) : 0;
    std::string text;
    if (!FileUtils::getInstance().getContents(fileName, &text, kMaxFileBytes)) {
        ENGINE_ERROR("layout %s: file missing, unreadable or too large", fileName.c_str());
        return nullptr;
    }
    // The source points at the local text, which is fine because the read has finished when this
    // returns.
    return readTopLevel(Source{&text, nullptr, true, fileVersion}, fileName, owner);
}

// cacheAsFile stays false, so neither the parsed text nor its plan is stored under the name; two
// texts read as "<memory>" cannot be mixed up.
Node* LayoutReader::readNodeGraphFromString(const std::string& text, Ref* owner, const std::string& name) {
    return readTopLevel(Source{&text}, name, owner);
}

// Runs one whole read: resets the shared state, builds the tree, then either drops the deferred
// steps or runs them. _reading stays true while the steps run, so a callback that starts another
// read on this reader gets null.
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
    // The steps move to a local list, so the loop below does not walk the member.
    deferred.swap(_deferred);
    while (!_documents.empty()) popDocument();
    // The steps' storage goes back to the reader for its next read.
    auto keepStorage = [this, &deferred] {
        // Destroying the steps also lets go of what they captured, such as timeline managers. The
        // swap then gives the emptied list, with its capacity, back to the reader.
        deferred.clear();
        _deferred.swap(deferred);
    };
    // _failed is tested even with a root at hand, because fail() may have been called after the
    // last test in readDocument.
    if (!root || _failed) {
        ENGINE_ERROR("layout %s: read stopped, no node returned", name.c_str());
        keepStorage();
        // Needed on this path too: left true, it would make the reader refuse every later read.
        _reading = false;
        return nullptr;
    }
    // Keep the tree alive even if a callback drops the last other reference.
    RefPtr<Node> keep(root);
    // Steps run in the order they were queued, children before parents. For a root A with a child
    // B that is: B's member assignment, B's loaded call, A's member assignment, A's loaded call,
    // then the file's auto-play. The steps of a sub-document come before those of the node that
    // names it.
    for (auto& step : deferred) {
        if (step.call) {
            step.call();
        } else if (auto* own = CachedCast<LayoutNodeLoadedListener>::from(step.node)) {
            own->onNodeLoaded(step.node, step.loader);
        } else if (_listener) {
            // Reached when the node is not a listener itself; a node that is one takes the call
            // alone.
            _listener->onNodeLoaded(step.node, step.loader);
        }
    }
    keepStorage();
    _reading = false;
    return root;
}

Node* LayoutReader::readSubDocument(const std::string& fileName, Ref* owner) {
    // The size counts the top file as well. With a limit of 8, nine documents can be open at once:
    // a file that includes itself is opened nine times and the tenth attempt fails.
    if (static_cast<int>(_documents.size()) > kMaxSubDocumentDepth) {
        fail("sub-documents nested deeper than " + std::to_string(kMaxSubDocumentDepth) +
             " (a file including itself?)");
        return nullptr;
    }
    if (_cache)
        if (auto parsed = _cache->find(fileName))
            return readDocument(Source{nullptr, std::move(parsed)}, fileName, owner);
    const uint64_t fileVersion = _cache ? FileUtils::getInstance().versionOf(fileName) : 0;
    std::string text;
    if (!FileUtils::getInstance().getContents(fileName, &text, kMaxFileBytes)) {
        // Uses fail() where the top-level read just logs, because a missing sub-document must stop
        // the read already running around it.
        fail("sub-document \"" + fileName + "\" missing, unreadable or too large");
        return nullptr;
    }
    return readDocument(Source{&text, nullptr, true, fileVersion}, fileName, owner);
}

// Keeps the address of the name, not a copy, so the caller's string must stay in place until
// popDocument.
LayoutReader::Document& LayoutReader::pushDocument(const std::string& name, Ref* owner) {
    std::unique_ptr<Document> document;
    if (_spareDocuments.empty()) {
        document = std::make_unique<Document>();
    } else {
        // A recycled document brings along the capacity of its tracks, so reading many small files
        // allocates less.
        document = std::move(_spareDocuments.back());
        _spareDocuments.pop_back();
    }
    document->file = &name;
    document->owner = owner;
    document->root = nullptr;
    _documents.push_back(std::move(document));
    // The reference survives later pushes: the vector may move its unique_ptrs, but the Document
    // itself stays where it is. buildNode relies on this while it reads sub-documents.
    return *_documents.back();
}

void LayoutReader::popDocument() {
    // A failed read leaves tracks that retain its nodes: they go now.
    _documents.back()->tracks.clear();
    // The tracks point at keyframes inside these plans, so the plans go after them.
    _documents.back()->owners.clear();
    // Points into a plan that readDocument holds just for the length of its call.
    _documents.back()->timelines = nullptr;
    _spareDocuments.push_back(std::move(_documents.back()));
    _documents.pop_back();
}

// Takes one file from source to finished root with its TimelineManager. The document it pushes is
// popped on every way out, so the includer's document is on top again when this returns.
Node* LayoutReader::readDocument(Source source, const std::string& name, Ref* owner) {
    Document& doc = pushDocument(name, owner);

    // A file from the cache, or one stored there now, keeps its plan there.
    const bool held = source.parsed != nullptr || source.cacheAsFile;
    std::shared_ptr<const Variant> parsed = std::move(source.parsed);
    if (!parsed) {
        auto fresh = std::make_shared<Variant>();
        std::string error;
        if (!source.text || !parseJson(*source.text, fresh.get(), &error)) {
            // Must come before popDocument, since fail() takes the file name from the top
            // document.
            fail("not a layout file: " + error);
            popDocument();
            return nullptr;
        }
        parsed = std::move(fresh);
        // Stored before planning, so the parsed form is kept even when the plan or the build then
        // fails.
        if (_cache && source.cacheAsFile) _cache->store(name, parsed, source.fileVersion);
    }
    // This shared pointer keeps the plan alive during the build, even if the cache lets go of it
    // meanwhile; buildNode and the tracks hold plain references and pointers into it.
    std::shared_ptr<const LayoutPlan> plan = planFor(parsed, name, held);
    if (!plan || _failed) {
        popDocument();
        return nullptr;
    }
    // Lets readNode match the keyframes of nodes read on their own against this file's timelines.
    doc.timelines = &plan->timelines;
    Node* root = buildNode(plan->root, nullptr);
    if (!root || _failed) {
        popDocument();
        return nullptr;
    }

    TimelineManager* manager = TimelineManager::create();
    manager->setRootNode(root);
    std::vector<CallFuncHandler> handlers;
    // Makes one flat list with one handler per callback, timeline after timeline. An unresolved
    // callback still adds an empty handler, so positions hold: with two callbacks in the first
    // timeline and one in the second, handler 2 belongs to the second.
    for (const Timeline& timeline : plan->timelines) {
        for (const TimelineCallback& callback : timeline.callbacks) {
            VariantMap selector{{"name", Variant(callback.selector)}, {"target", Variant(callback.target)}};
            // Has to run before popDocument, because the lookup takes the owner and the root from
            // the top document.
            handlers.push_back(resolveCallFuncSelector(Variant(std::move(selector))));
        }
    }
    // Every cell built from the file reads the plan's timelines and
    // keyframes in place; only its bindings and handlers are its own.
    manager->setSharedTimelines(std::shared_ptr<const std::vector<Timeline>>(plan, &plan->timelines),
                                std::vector<TimelineBinding>(std::make_move_iterator(doc.tracks.begin()),
                                                             std::make_move_iterator(doc.tracks.end())),
                                std::move(handlers), std::move(doc.owners));
    // The elements were moved from; clearing drops the shells and keeps the storage for the next
    // document.
    doc.tracks.clear();
    doc.owners.clear();
    root->setUserObject(manager);
    if (!plan->autoPlay.empty()) {
        if (manager->hasTimeline(plan->autoPlay)) {
            manager->setAutoPlayTimelineName(plan->autoPlay);
            // The step holds its own reference, so the manager is still there when it runs. The
            // name is asked of the manager at that moment, so a change made by an earlier step
            // counts.
            RefPtr<TimelineManager> held(manager);
            _deferred.push_back(
                {nullptr, nullptr, [held] { held->runTimelineNamed(held->getAutoPlayTimelineName()); }});
        } else {
            ENGINE_WARN("layout %s: auto-play timeline \"%s\" is not declared", name.c_str(), plan->autoPlay.c_str());
        }
    }
    popDocument();
    return root;
}

// Finds the object a description means and passes out its name. Null means there is nothing to
// bind, and callers then go on without failing the read.
Ref* LayoutReader::targetFor(const Variant& description, const char* what, std::string* name) {
    const Document& doc = *_documents.back();
    if (!description.isMap() || !description["name"].isString() || description["name"].asString().empty()) {
        ENGINE_WARN("layout %s: a %s needs a \"name\"", doc.file->c_str(), what);
        return nullptr;
    }
    *name = description["name"].asString();
    std::string target = description.has("target") ? description["target"].asString() : "owner";
    // Null, without a log line, while the root's own loader is still inside createNode.
    if (target == "root") return doc.root;
    if (target != "owner") {
        ENGINE_WARN("layout %s: %s \"%s\": target \"%s\" is neither \"owner\" nor \"root\"", doc.file->c_str(), what,
                    name->c_str(), target.c_str());
        return nullptr;
    }
    // Also the case in a sub-document whose node says "owner": "none", even when the outer file
    // has an owner.
    if (!doc.owner)
        ENGINE_WARN("layout %s: %s \"%s\" names the owner, but the file is read without one", doc.file->c_str(), what,
                    name->c_str());
    return doc.owner;
}

MenuHandler LayoutReader::resolveMenuItemSelector(const Variant& description) {
    std::string name;
    Ref* target = targetFor(description, "menu selector", &name);
    if (!target) return {};
    MenuHandler handler;
    if (auto* resolver = CachedCast<LayoutSelectorResolver>::from(target))
        handler = resolver->onResolveMenuItemSelector(target, name);
    // The reader's resolver is asked when the target is no resolver or returned an empty handler,
    // so the target can override it name by name.
    if (!handler && _resolver) handler = _resolver->onResolveMenuItemSelector(target, name);
    if (!handler) ENGINE_WARN("layout %s: menu selector \"%s\" not bound", getCurrentFileName().c_str(), name.c_str());
    return handler;
}

ControlHandler LayoutReader::resolveControlSelector(const Variant& description) {
    std::string name;
    Ref* target = targetFor(description, "control selector", &name);
    if (!target) return {};
    ControlHandler handler;
    if (auto* resolver = CachedCast<LayoutSelectorResolver>::from(target))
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
    if (auto* resolver = CachedCast<LayoutSelectorResolver>::from(target))
        handler = resolver->onResolveCallFuncSelector(target, name);
    if (!handler && _resolver) handler = _resolver->onResolveCallFuncSelector(target, name);
    if (!handler)
        ENGINE_WARN("layout %s: timeline callback \"%s\" not bound", getCurrentFileName().c_str(), name.c_str());
    return handler;
}

// Plans and builds a description on the spot, inside the current document. The plan points into
// the description, which must therefore live until the build is done.
Node* LayoutReader::readNode(const Variant& description, Node* parent) {
    if (_documents.empty()) {
        ENGINE_ERROR("layout: readNode outside a read");
        return nullptr;
    }
    Document& doc = *_documents.back();
    static const std::vector<Timeline> kNone;
    // The document's manager reads the plan's keyframes, so it keeps the plan.
    auto plan = std::make_shared<LayoutPlan::Node>();
    // The depth starts at 1, not at the real depth of the parent, so the node limit counts afresh
    // for this subtree.
    if (!planNode(description, 1, doc.timelines ? *doc.timelines : kNone, plan.get())) return nullptr;
    Node* node = buildNode(*plan, parent);
    // Moving the shared pointer leaves the plan at its address, so the keyframe pointers in the
    // tracks stay good. The manager receives these plans together with the tracks.
    doc.owners.push_back(std::move(plan));
    return node;
}

// Makes a node, applies its settings and custom properties, records its tracks, then builds and
// attaches the children. A parent is thus fully set up before its children exist, while its member
// assignment and loaded call are queued after theirs.
Node* LayoutReader::buildNode(const LayoutPlan::Node& plan, Node* parent) {
    Document& doc = *_documents.back();
    Node* node = nullptr;
    NodeLoader* loader = nullptr;
    // The log context, "<file> <class>" or "<file> sub-document <file>",
    // joined only when a line is written.
    const char* separator = " ";
    if (!plan.file.empty()) {
        node = readSubDocument(plan.file, plan.inheritOwner ? doc.owner : nullptr);
        if (!node || _failed) return nullptr;
        // The sub-document's root already has the settings of its own file, applied by its class's
        // loader. The plain loader now lays the settings of the including node over them.
        loader = _plainLoader;
        separator = " sub-document ";
    } else {
        loader = plan.loader;
        node = loader->createNode(parent, this);
        if (!node) {
            fail("the loader of \"" + plan.name + "\" made no node");
            return nullptr;
        }
    }
    // Parents are made before children, so the first node is the root. It is set before
    // applyProperties so that a selector with the target "root" can be resolved there.
    if (!doc.root) doc.root = node;

    LayoutProperties settings(plan.settings, *doc.file, separator, plan.name);
    loader->applyProperties(node, parent, settings, this);
    if (_failed) return nullptr;
    // Can be asked only after applyProperties, when the loader has read the settings it knows.
    for (const auto& key : settings.unusedKeys())
        ENGINE_WARN("layout %s: unknown property \"%s\"", settings.context().c_str(), key.c_str());

    if (!plan.custom.empty()) {
        auto* own = CachedCast<LayoutMemberVariableAssigner>::from(node);
        for (const LayoutPlan::Custom& custom : plan.custom) {
            // Custom properties are handed over at once, not deferred. The node gets the first
            // chance, then the reader's assigner.
            bool taken = own && own->onAssignCustomProperty(node, custom.name, custom.value);
            if (!taken && _assigner) taken = _assigner->onAssignCustomProperty(node, custom.name, custom.value);
            if (!taken)
                ENGINE_WARN("layout %s: custom property \"%s\" not taken", settings.context().c_str(),
                            custom.name.c_str());
        }
    }
    for (const LayoutPlan::Track& planned : plan.tracks) {
        TimelineBinding track;
        track.timeline = planned.timeline;
        track.node = node;
        // The root is left unretained: the manager that takes these tracks becomes the root's user
        // object, and a reference back could keep both alive for ever.
        if (node != doc.root) track.retained = node;
        track.property = planned.property;
        // Points into the plan, which must outlive the binding. readDocument gives the manager a
        // share in the file's plan, and readNode puts its own plan among the owners.
        track.keyframes = &planned.keyframes;
        doc.tracks.push_back(std::move(track));
    }

    for (const LayoutPlan::Node& childPlan : plan.children) {
        Node* child = buildNode(childPlan, node);
        if (!child || _failed) return nullptr;
        // The child arrives with its whole subtree built and its settings applied.
        loader->addChildFromFile(node, child);
    }

    if (plan.member) {
        std::string name;
        // The target is looked up now, while the document is open; the assignment itself waits
        // until the whole read has succeeded.
        Ref* target = targetFor(*plan.member, "member variable", &name);
        if (target) {
            LayoutMemberVariableAssigner* assigner = _assigner;
            std::string file = *doc.file;
            // Name and file are captured as copies because the document is closed when the step
            // runs. The target and the node are plain pointers, so the owner must live until the
            // read returns.
            _deferred.push_back({nullptr, nullptr, [target, name, node, assigner, file] {
                                     bool taken = false;
                                     if (auto* own = CachedCast<LayoutMemberVariableAssigner>::from(target))
                                         taken = own->onAssignMemberVariable(target, name, node);
                                     if (!taken && assigner)
                                         taken = assigner->onAssignMemberVariable(target, name, node);
                                     if (!taken)
                                         ENGINE_WARN("layout %s: member variable \"%s\" not taken", file.c_str(),
                                                     name.c_str());
                                 }});
        }
    }
    // The root of a sub-document passed this line in its own file with its own loader. Here its
    // loader is the plain one, so it is not queued a second time.
    if (loader != _plainLoader) _deferred.push_back({node, loader, {}});
    return node;
}

}  // namespace engine
