#pragma once
// A summon hub page with a summon button and a fuse-book button, built only
// by name from a layout ("MagicLayer"); no opener shows it. Its buttons are
// the MenuItemColorButtons of container 1001; on set-up it asks for the
// event-draw info as the summon pages do.
//
// Ownership: the hub owns the page. Main thread only.

#include "Core/Frame/UILayerNet.h"
#include "Tutorial/TutorialGuideTargets.h"
#include "engine/layout/LayoutSelectorResolver.h"

class MagicLayer : public UILayerNet, public engine::LayoutSelectorResolver, public MagicLayerGuideTarget {
public:
    static constexpr int kButtonsTag = 1001;

    static MagicLayer* create();

    void setupWithScene(HubScene* scene) override;
    void messageReceieved() override;
    void update(float dt) override { UILayerNet::update(dt); }
    // Called by the hub's badge refreshes; nothing to redraw here.
    void checkFreeSummon() {}
    void checkFuseAvaliable() {}
    void summonPress(engine::Node* sender) override;
    void bookPress(engine::Node* sender);

    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
};
