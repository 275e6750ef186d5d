#pragma once
// The node-loader library every layout read of the game goes through: the
// engine's standard kinds plus one loader per custom node class, registered
// under the class's exact name.
//
// Ownership: a process-wide object, created by the first layout read and
// never destroyed; it holds one reference on its library, and the library
// one on each loader. Main thread only.

#include <string>
#include <vector>

#include "Core/Singleton.h"
#include "engine/base/Ref.h"

namespace engine {
class LayoutDocumentCache;
class LayoutReader;
class Node;
class NodeLoaderLibrary;
class Ref;
}  // namespace engine

class LayoutManager : public Singleton<LayoutManager> {
public:
    virtual engine::NodeLoaderLibrary* getNodeLoaderLibrary() const { return _library; }
    // Retains the new library, releases the old one.
    virtual void setNodeLoaderLibrary(engine::NodeLoaderLibrary* library);

    // The classes of the game that exist so far; each module adds its own.
    void registerNodeLoader();

    // One read with a fresh reader over the library: the file's root (in
    // the release pool, its timeline manager as user object) or null.
    static engine::Node* readNodeGraph(const std::string& fileName, engine::Ref* owner);
    // The same, taking the files' parsed forms from the cache (not owned)
    // and keeping there those it parses; for screens building many cells.
    static engine::Node* readNodeGraph(const std::string& fileName, engine::Ref* owner,
                                       engine::LayoutDocumentCache* cache);
    // The format with its one %s replaced by the UI name ("iphone5").
    static std::string uiFileName(const char* format);

private:
    friend class Singleton<LayoutManager>;
    LayoutManager();
    ~LayoutManager();

    // An idle reader over the current library, or a new one (null without
    // a library).
    engine::RefPtr<engine::LayoutReader> takeReader();

    engine::NodeLoaderLibrary* _library = nullptr;
    // Readers that finished their read, kept for the next ones: a screen
    // building many cells makes no reader per cell. A read that starts
    // another (from a node-loaded hook) takes a second reader.
    std::vector<engine::RefPtr<engine::LayoutReader>> _idleReaders;
};
