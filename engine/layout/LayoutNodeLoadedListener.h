#pragma once
// Told once a node, its settings and all its children are read, after the
// whole file read succeeded (a failed read tells nobody).

namespace engine {

class Node;
class NodeLoader;

class LayoutNodeLoadedListener {
public:
    virtual ~LayoutNodeLoadedListener() = default;
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

}  // namespace engine
