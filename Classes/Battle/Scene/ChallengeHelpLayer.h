#pragma once
// The running challenge level's tip, opened from the challenge pad. Stand-in:
// the set-up the battle scene calls.
//
// Ownership: built by the layout reader, a child of the battle scene; the
// scene is not held. Main thread only.

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

class GameScene;

class ChallengeHelpLayer : public engine::LayerColor, public engine::LayoutSelectorResolver {
public:
    static ChallengeHelpLayer* create();
    bool init() override;

    virtual void setupWithGameScene(GameScene* scene) { _gameScene = scene; }
    GameScene* getGameScene() const { return _gameScene; }

private:
    GameScene* _gameScene = nullptr;
};
