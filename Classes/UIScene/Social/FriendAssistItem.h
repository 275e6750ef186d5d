#pragma once
// One friend in the assistants panel: the leader (child 0), nickname (1),
// assist count (2) and, in the lists of friends who assisted the player,
// the reward button (child 0 of child 3), enabled every frame exactly when
// the friend is not rewarded and assisted at least once. Presses and holds
// go to the page; the button claims the reward through the page.
//
// Ownership as IconTouchItem; the page (not owned) owns the panel that
// owns the item.

#include "Core/Widgets/IconTouchItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

class FacebookFriendSimplifyLayer;

class FriendAssistItem : public IconTouchItem, public engine::LayoutSelectorResolver {
public:
    enum ChildTag { kIcon = 0, kNickname = 1, kCount = 2, kRewardHolder = 3 };

    static FriendAssistItem* create();

    WIDGET_PROPERTY(bool, _supportMe, IsSupportMe)
    WIDGET_PROPERTY(bool, _facebookFriend, IsFacebookFriend)
    WIDGET_PROPERTY(bool, _rewarded, IsRewarded)
    WIDGET_PROPERTY(int, _friendUserID, FriendUserID)
    WIDGET_PROPERTY(int, _friendServerID, FriendServerID)

public:
    void setupWithFacebookFriendLayer(FacebookFriendSimplifyLayer* page, const engine::VariantMap& entry);
    void update(float dt) override;
    bool itemPress() override;
    bool itemHold() override;
    void rewardPress(engine::Ref* sender);

    int getAssistCount() const { return _assistCount; }
    engine::Node* getRewardButton() const;
    // The friend's description (Facebook or game list).
    engine::VariantMap getFriendDesc() const;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    FacebookFriendSimplifyLayer* _page = nullptr;
    int _assistCount = 0;
};
