#pragma once
// A window-sized node placed by its corner (the anchor is ignored).

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    Layer();
    bool init() override;
};

}  // namespace engine
