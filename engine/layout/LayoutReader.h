#pragma once
// Reads one layout file (our JSON text form, see README.md) into a node
// tree. A reader reads one file after another; it is not reentrant (a read
// started from a callback of a running read needs a reader of its own).
//
// Ownership: the reader retains its library. The optional assigner,
// resolver and listener are not owned and must outlive the read. The owner
// passed to a read is not retained. The returned root is in the release
// pool; its user object is the file's TimelineManager.
//
// A read either succeeds whole or returns null with a log line: member
// variables, node-loaded calls and the auto-play timeline happen only after
// the whole tree was built, so a failed read leaves no pointers behind.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutPlan.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {

class Node;
class NodeLoader;
class NodeLoaderLibrary;
class LayoutMemberVariableAssigner;
class LayoutNodeLoadedListener;
class LayoutProperties;
class LayoutDocumentCache;
class TimelineManager;

class LayoutReader : public Ref {
public:
    static constexpr std::size_t kMaxFileBytes = 4u * 1024u * 1024u;
    static constexpr int kMaxNodeDepth = 64;
    static constexpr int kMaxSubDocumentDepth = 8;

    // Null when the library is null.
    static LayoutReader* create(NodeLoaderLibrary* library, LayoutMemberVariableAssigner* assigner = nullptr,
                                LayoutSelectorResolver* resolver = nullptr,
                                LayoutNodeLoadedListener* listener = nullptr);
    ~LayoutReader() override;

    // The name goes through FileUtils' search paths.
    Node* readNodeGraphFromFile(const std::string& fileName, Ref* owner = nullptr);
    // The same from text held in memory; the name is used in log lines and
    // sub-document names are still read through FileUtils.
    Node* readNodeGraphFromString(const std::string& text, Ref* owner = nullptr, const std::string& name = "<memory>");

    NodeLoaderLibrary* getNodeLoaderLibrary() const { return _library; }

    // Files and sub-documents are looked up in the cache (not owned) before
    // they are read, and stored there once parsed. Null: read every time.
    void setDocumentCache(LayoutDocumentCache* cache) { _cache = cache; }
    LayoutDocumentCache* getDocumentCache() const { return _cache; }

    // For loaders, while a read runs: the current document's owner (null
    // when it has none), root (null until the root node exists) and file.
    Ref* getOwner() const;
    Node* getDocumentRoot() const;
    const std::string& getCurrentFileName() const;

    // A selector description is {"name": "...", "target": "owner" | "root"}
    // (target defaults to "owner"). The name is asked only of that target,
    // then of the reader's own resolver with the same target. Unresolved:
    // an empty handler and a log line.
    MenuHandler resolveMenuItemSelector(const Variant& description);
    ControlHandler resolveControlSelector(const Variant& description);
    CallFuncHandler resolveCallFuncSelector(const Variant& description);

    // Reads a nested node description (a clipping node's stencil) in the
    // current document. Null makes the whole read fail.
    Node* readNode(const Variant& description, Node* parent);

    // Marks the running read as failed; it returns null once the current
    // step ends.
    void fail(const std::string& message);
    bool hasFailed() const { return _failed; }

    struct Document;  // defined in the implementation

private:
    LayoutReader() = default;

    // Either the text to parse or its parsed form; a parsed file goes into
    // the cache when cacheAsFile.
    struct Source {
        const std::string* text = nullptr;
        std::shared_ptr<const Variant> parsed;
        bool cacheAsFile = false;
        // With cacheAsFile: the file's FileUtils version, taken before the read.
        uint64_t fileVersion = 0;
    };
    Node* readTopLevel(Source source, const std::string& name, Ref* owner);
    Node* readDocument(Source source, const std::string& name, Ref* owner);
    // The document read next, innermost; the name must outlive it.
    Document& pushDocument(const std::string& name, Ref* owner);
    void popDocument();
    Node* readSubDocument(const std::string& fileName, Ref* owner);
    // The node of that plan and its subtree, in the current document.
    Node* buildNode(const LayoutPlan::Node& plan, Node* parent);

    // The plan of the current document: the cache's when it was made from
    // this parsed form with the library as it is (cached: the file is one
    // the cache holds), else a new one, stored there. Null: the read failed.
    std::shared_ptr<const LayoutPlan> planFor(const std::shared_ptr<const Variant>& parsed, const std::string& name,
                                              bool cached);
    std::shared_ptr<const LayoutPlan> makePlan(const std::shared_ptr<const Variant>& parsed, const std::string& name);
    void planTimelines(const Variant& timelines, const std::string& file, std::vector<Timeline>* out);
    // False when the read failed. The timelines are the document's, for the
    // nodes' keyframes.
    bool planNode(const Variant& description, int depth, const std::vector<Timeline>& timelines, LayoutPlan::Node* out);
    // The context names the node in log lines.
    void planCustom(const Variant& custom, const std::string& context, std::vector<LayoutPlan::Custom>* out);
    void planTracks(const Variant& tracks, const std::string& context, const std::vector<Timeline>& timelines,
                    std::vector<LayoutPlan::Track>* out);
    // The owner or the document root named by a selector or member
    // description; null (logged) when the file names an owner it has not.
    Ref* targetFor(const Variant& description, const char* what, std::string* name);

    NodeLoaderLibrary* _library = nullptr;  // retained
    NodeLoader* _plainLoader = nullptr;     // retained; applies node settings over sub-documents
    LayoutMemberVariableAssigner* _assigner = nullptr;
    LayoutSelectorResolver* _resolver = nullptr;
    LayoutNodeLoadedListener* _listener = nullptr;
    LayoutDocumentCache* _cache = nullptr;
    std::vector<std::unique_ptr<Document>> _documents;  // the innermost last
    // Documents of earlier reads, kept for the next ones.
    std::vector<std::unique_ptr<Document>> _spareDocuments;
    // Member assignments, node-loaded calls and auto-play starts, run in
    // order once the whole read succeeded.
    // A step with a call runs it; one without is the node-loaded call of
    // that node (most steps: it needs no allocation).
    struct DeferredStep {
        Node* node;
        NodeLoader* loader;
        std::function<void()> call;
    };
    std::vector<DeferredStep> _deferred;
    static constexpr std::size_t kDeferredReserve = 32;  // a list cell's steps, in one allocation
    bool _failed = false;
    bool _reading = false;
};

}  // namespace engine
