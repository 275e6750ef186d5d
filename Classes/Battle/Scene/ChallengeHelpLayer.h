#pragma once
// The running challenge level's tip, opened from the challenge pad while the
// battle is paused: the text "CHALLENGE_TIPS_%d_%d" (child 1) and the picture
// "Challenge_Tips_%d_%d.png" (child 2) of the stage and level. Every touch is
// claimed and swallowed; the close button removes the overlay and resumes
// the battle.
//
// Ownership: built from "Layer_ChallengeHelpLayer_%s.uilx" with the battle
// scene as owner, a child of the battle scene; the scene is not owned. The
// touch listener is removed with the overlay. Main thread only.

#include <string>

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class EventListenerTouchOneByOne;
}
class GameScene;

class ChallengeHelpLayer : public engine::LayerColor, public engine::LayoutSelectorResolver {
public:
    enum ChildTag { kTipTextTag = 1, kTipPictureTag = 2 };

    static ChallengeHelpLayer* create();
    ~ChallengeHelpLayer() override;
    bool init() override;

    virtual void setupWithGameScene(GameScene* scene);
    GameScene* getGameScene() const { return _gameScene; }
    void closePress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

private:
    GameScene* _gameScene = nullptr;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;  // retained
};
