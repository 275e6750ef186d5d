#pragma once
// The goal pad of a challenge battle ("Elm_challengePad.uilx"): the goal
// text (child tag 0), the progress "current / target" (tag 1, refreshed every
// frame from the challenge world) and the title (tag 2). Its "play_effect"
// repeats every "animWaitTime" seconds (a layout custom property); its help
// button ("helpPress") pauses the battle and opens the challenge help.
//
// Ownership: built by the layout reader, a child of the display; the scene
// is not held. Main thread only.

#include <string>

#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Sprite.h"

class GameScene;

class ChallengePad : public engine::Sprite,
                     public engine::LayoutSelectorResolver,
                     public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kGoalTag = 0;
    static constexpr int kProgressTag = 1;
    static constexpr int kTitleTag = 2;

    static ChallengePad* create();

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;
    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;
    virtual float getAnimWaitTime() const { return _animWaitTime; }
    virtual void setAnimWaitTime(float seconds) { _animWaitTime = seconds; }

    void setupWithChallengePad(GameScene* scene, int stage, int level);
    // Nothing while the scene has no battle world.
    void updateChallengeProgress();
    void update(float dt) override;
    void helpPress(engine::Ref* sender);

    float getEffectTimer() const { return _effectTimer; }

private:
    float _animWaitTime = 0.0f;
    GameScene* _scene = nullptr;
    float _effectTimer = 0.0f;
};
