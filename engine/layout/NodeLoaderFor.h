#pragma once
// The loader of a game class: nodes made by T::create() (which hands a new
// node to the release pool, or null to stop the read) and set up as the Base
// loader's kind. loader() hands a new one to the release pool; the library
// that registers it keeps its reference.

#include "engine/layout/NodeLoader.h"

namespace engine {

template <class Base, class T>
class NodeLoaderFor : public Base {
public:
    static NodeLoaderFor* loader() {
        auto* made = new NodeLoaderFor();
        made->autorelease();
        return made;
    }
    Node* createNode(Node*, LayoutReader*) override { return T::create(); }
};

}  // namespace engine
