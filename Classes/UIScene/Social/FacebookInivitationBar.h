#pragma once
// The last row of the Facebook friends list: an empty friend row with the
// account-change and invitation buttons, both handled by the page.
// Timeline "arrange_HK".
//
// Ownership as FriendBar; the page is not owned (it owns the list that
// owns the row).

#include "UIScene/BattleGroup/TeamLayer/FriendBar.h"
#include "engine/layout/LayoutSelectorResolver.h"

class FacebookFriendSimplifyLayer;

class FacebookInivitationBar : public FriendBar, public engine::LayoutSelectorResolver {
public:
    static FacebookInivitationBar* create();

    void setupWithFacebookFriendLayer(FacebookFriendSimplifyLayer* page);
    void accountChangePress(engine::Ref* sender);
    void invitationPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    FacebookFriendSimplifyLayer* _page = nullptr;
};
