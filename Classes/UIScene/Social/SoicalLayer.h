#pragma once
// The social tab's base page: three doors (friends, mailbox, options) and
// the new-mail badge. Children: menu 1001 (every child a
// MenuItemColorButton), badge 100. Sends no message.
//
// Ownership: built from "Layer_SocialLayer_%s.uilx" by the hub scene, which
// owns it as the base page (tag 10); the scene pointer is not owned. Main
// thread only.

#include "Core/Frame/UILayer.h"
#include "UIScene/HubPageHooks.h"
#include "engine/layout/LayoutSelectorResolver.h"

class SoicalLayer : public UILayer, public engine::LayoutSelectorResolver, public HubSocialPage {
public:
    enum ChildTag { kMenu = 1001, kMailBadge = 100 };

    static SoicalLayer* create();

    void setupWithScene(HubScene* scene) override;
    // Badge 100 follows PlayerManager::hasNewMail.
    void checkNewMail() override;

    void friendPress(engine::Ref* sender);
    void mailPress(engine::Ref* sender);
    void optionPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref*, const std::string&) override { return {}; }
};
