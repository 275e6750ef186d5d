#pragma once
// The retire dialog of challenges: confirm retires, cancel resumes; both
// play the confirm sound and neither waits for anything.
//
// Ownership: built by the layout reader with the battle scene as owner, a
// child of the battle scene; the scene is not owned. Main thread only.

#include <string>

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

class GameScene;

class RetireLayerChallenge : public engine::LayerColor, public engine::LayoutSelectorResolver {
public:
    static RetireLayerChallenge* create();
    bool init() override;

    // --- virtual operations, in slot order
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;
    virtual GameScene* getGameScene() const { return _gameScene; }
    virtual void setGameScene(GameScene* scene) { _gameScene = scene; }

    void checkConfirm(engine::Ref* sender);
    void checkCancel(engine::Ref* sender);

protected:
    GameScene* _gameScene = nullptr;
};
