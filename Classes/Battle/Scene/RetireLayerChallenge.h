#pragma once
// The retire dialog of challenges. Stand-in: the link to the battle scene.
//
// Ownership: built by the layout reader, a child of the battle scene; the
// scene is not held. Main thread only.

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

class GameScene;

class RetireLayerChallenge : public engine::LayerColor, public engine::LayoutSelectorResolver {
public:
    static RetireLayerChallenge* create();
    bool init() override;

    virtual GameScene* getGameScene() const { return _gameScene; }
    virtual void setGameScene(GameScene* scene) { _gameScene = scene; }

protected:
    GameScene* _gameScene = nullptr;
};
