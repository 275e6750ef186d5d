#pragma once
// The player's level-up pad: the level reached, the new team size when it
// grew, the animals' level cap and the energy cap of that level; its OK
// button tells the delegate (levelUpOkPress). Children: 0 a turning glow,
// 1 the level, 3 animal level cap, 4 energy cap, 5 the new team size (hidden
// unless it grew); 3 to 5 are localized labels with a number.
//
// Ownership: built from "Base_PlayerLevelUp_%s.uilx" with the page that
// shows it as owner; the delegate is not owned. Main thread only.

#include <string>

#include "Core/Frame/LevelUpSetup.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

class UILayer;

class BaseLevelup : public engine::Layer, public engine::LayoutSelectorResolver, public LevelUpSetup {
public:
    enum ChildTag { kGlowTag = 0, kLevelTag = 1, kAnimalLevelTag = 3, kEnergyTag = 4, kTeamSizeTag = 5 };
    static constexpr float kTurnSeconds = 1.0f;
    static constexpr float kTurnDegrees = 359.0f;

    static BaseLevelup* create();

    // exp: the player's experience now.
    void setupWithDelegate(UILayer* delegate, int exp) override;
    UILayer* getDelegate() const { return _delegate; }
    void okPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

private:
    UILayer* _delegate = nullptr;
};
