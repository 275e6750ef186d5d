#pragma once
// Makes a full-screen overlay take every touch, so nothing below it reacts.

namespace engine {
class Node;
}

class TouchBlocker {
public:
    // A swallowing scene-graph listener on the node; the dispatcher drops it
    // with the node.
    static void blockBelow(engine::Node* node);
};
