#pragma once
// The store overlay above a battle. Stand-in: the set-up the battle scene
// calls; the store itself belongs to the economy screens.
//
// Ownership: built by the layout reader, a child of the battle scene (tag
// 12); the scene is not held. Main thread only.

#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

class GameScene;

class InstantShopLayer : public engine::LayerColor, public engine::LayoutSelectorResolver {
public:
    static InstantShopLayer* create();

    virtual void setupWithGameScene(GameScene* scene, const engine::VariantMap& data);
    GameScene* getGameScene() const { return _gameScene; }

private:
    GameScene* _gameScene = nullptr;
};
