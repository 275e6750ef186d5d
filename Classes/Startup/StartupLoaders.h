#pragma once
// The layout loaders of the start-up screens and rows: each builds its class
// through the class's create and applies the settings of its loader kind
// (layer for the screens, sprite for the rows).

#include "engine/layout/LayerLoader.h"
#include "engine/layout/SpriteLoader.h"

template <class NodeClass, class KindLoader>
class StartupNodeLoader : public KindLoader {
public:
    static StartupNodeLoader* loader() {
        auto* made = new StartupNodeLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return NodeClass::create(); }
};

class EnterNameLayer;
class GCAccountBar;
class InitLoadingLayer;
class IntroduceLayer;
class LoginLayer;
class LoginLayerGameCenter;
class MaintainLayer;
class PrepareLayer;
class ServerBar;
class ServerLayer;
class UpdateAppLayer;

using EnterNameLayerLoader = StartupNodeLoader<EnterNameLayer, engine::LayerLoader>;
using InitLoadingLayerLoader = StartupNodeLoader<InitLoadingLayer, engine::LayerLoader>;
using IntroduceLayerLoader = StartupNodeLoader<IntroduceLayer, engine::LayerLoader>;
using LoginLayerLoader = StartupNodeLoader<LoginLayer, engine::LayerLoader>;
using LoginLayerGameCenterLoader = StartupNodeLoader<LoginLayerGameCenter, engine::LayerLoader>;
using MaintainLayerLoader = StartupNodeLoader<MaintainLayer, engine::LayerLoader>;
using PrepareLayerLoader = StartupNodeLoader<PrepareLayer, engine::LayerLoader>;
using ServerLayerLoader = StartupNodeLoader<ServerLayer, engine::LayerLoader>;
using UpdateAppLayerLoader = StartupNodeLoader<UpdateAppLayer, engine::LayerLoader>;
using GCAccountBarLoader = StartupNodeLoader<GCAccountBar, engine::SpriteLoader>;
using ServerBarLoader = StartupNodeLoader<ServerBar, engine::SpriteLoader>;
