#pragma once
// The root of a running node tree, window-sized. The director retains the
// running scene. prepareScene runs once, after the scene's enter hooks,
// when the director makes it the running scene; shutDownScene is called by
// whoever replaces it (the game's scene switch). Both are empty here.

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
    bool init() override;

    virtual void prepareScene() {}
    virtual void shutDownScene() {}
};

}  // namespace engine
