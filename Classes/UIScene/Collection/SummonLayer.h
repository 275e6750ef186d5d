#pragma once
// The strip every summon page embeds (the page's child 0): the four kind
// tabs (menu 10, each tagged with its kind), the background sprite (0) and
// the two free-draw marks (11 gold, 12 diamond). Tabs, the VIP and event
// tabs' visibility and the marks are set once, when the page is built; a tab
// press builds a fresh page of its kind and sends nothing.
//
// Ownership: a child of its summon page. Main thread only.

#include <string>

#include "Core/Frame/UILayerNet.h"
#include "engine/layout/LayoutSelectorResolver.h"

class SummonLayer : public UILayerNet, public engine::LayoutSelectorResolver {
public:
    enum ChildTag { kBackgroundTag = 0, kTabsTag = 10, kGoldMarkTag = 11, kDiamondMarkTag = 12 };
    enum TabTag { kDiamondTab = 0, kGoldTab = 1, kVipTab = 2, kEventTab = 3 };

    static SummonLayer* create();

    void setupWithScene(HubScene* scene) override { UILayerNet::setupWithScene(scene); }
    virtual void setupWithScene(HubScene* scene, int kind);
    // The event tab is shown exactly while the event draw runs.
    void eventDisplayReset();
    // An image that cannot be loaded leaves the laid-out background.
    bool setBackgroundFrame(const std::string& path);

    void diamondButtonPress(engine::Ref* sender);
    void goldButtonPress(engine::Ref* sender);
    void vipButtonPress(engine::Ref* sender);
    void eventButtonPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    engine::Node* getTab(int kind) const;

private:
    void showKind(int kind);
};
