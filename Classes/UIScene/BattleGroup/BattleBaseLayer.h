#pragma once
// The battle hub (base page, tag 10): the rift, the material and event
// stages and the black market, each open from its player level. Every frame
// the page brings its buttons, lock marks, "new" marks and event badges in
// step with the player state. On opening it reports the explore tutorial
// step while that step is still below 1 (MSG_TUTORIAL_STEP, type 6).
//
// Layout: menu 1001 of MenuItemColorButton (0 rift, 1 material stages,
// 2 black market); lock marks 11 (material), 12 (rift), 50 (market); "new"
// marks 13, 14, 51; event badges 99 (material), 98 (market). Selectors
// "riftBattlePress", "materialBattlePress", "marketPressed".
//
// Ownership as UILayer. Main thread only.

#include "Core/Frame/UILayerNet.h"
#include "engine/layout/LayoutSelectorResolver.h"

class BattleBaseLayer : public UILayerNet, public engine::LayoutSelectorResolver {
public:
    enum NodeTag {
        kMenuTag = 1001,
        kMaterialLockTag = 11,
        kRiftLockTag = 12,
        kMarketLockTag = 50,
        kMaterialNewTag = 13,
        kRiftNewTag = 14,
        kMarketNewTag = 51,
        kMaterialEventTag = 99,
        kMarketEventTag = 98,
    };
    enum MenuChild { kRiftButton = 0, kMaterialButton = 1, kMarketButton = 2 };
    static constexpr int kExploreStepType = 6;

    static BattleBaseLayer* create();

    void setupWithScene(HubScene* scene) override;
    void update(float dt) override;
    void sendExploreStepMessage();
    void messageReceieved() override;

    void riftBattlePress(engine::Ref* sender);
    void materialBattlePress(engine::Ref* sender);
    void marketPressed(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    void arrangeButtons();
};
