/*
 * Lets the layout reader create the loading screen; loader() returns an autoreleased object, so a
 * caller that keeps it must retain it.
 */
#pragma once
// Builds LoadingLayerBattle nodes for layout files (colour-layer kind).

#include "Battle/Scene/LoadingLayerBattle.h"
#include "engine/layout/ColorLayerLoader.h"

class LoadingLayerBattleLoader : public engine::ColorLayerLoader {
public:
    static LoadingLayerBattleLoader* loader() {
        auto* made = new LoadingLayerBattleLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return LoadingLayerBattle::create(); }
};
