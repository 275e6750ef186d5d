#pragma once
// The friends page of the social tab: the friend list page with its
// Facebook-friends list (the invitation row last) and its assistants panel
// (game or total, by whether a Facebook account is bound), the assist
// statistics (3015) and the energy reward claims within the counts the
// statistics allow ("rewardtime", "fbrewardtime"). Node 52's child 0 is
// shown unless the page shows the assistants, re-applied every 0.1 s.
//
// Ownership as FriendSelectLayer ("Layer_FriendLayer_HK_%s.uilx"). The
// page is the publisher SDK's friends delegate only while it asked, and
// withdraws when destroyed.

#include <string>

#include "Platform/FacebookFriendsDelegate.h"
#include "UIScene/Social/FriendSelectLayer.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class ContentScrollView;
class FriendAssistItem;

class FacebookFriendSimplifyLayer : public FriendSelectLayer,
                                    public FacebookFriendsDelegate,
                                    public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kTabDecoration = 52;
    static constexpr float kVisibilityInterval = 0.1f;

    static FacebookFriendSimplifyLayer* create();
    FacebookFriendSimplifyLayer();
    ~FacebookFriendSimplifyLayer() override;

    using FriendSelectLayer::setupWithScene;
    void setupWithScene(HubScene* scene, int friendType) override;
    void initFacebookFriendsScroll() override;
    void initFriendAssistantScroll() override;
    void messageReceieved() override;
    void backButtonPressed(engine::Ref* sender) override;
    void itemPressed(IconTouchItem* item) override;
    void itemHold(IconTouchItem* item) override;

    virtual void changeFacebookAccount() {}
    virtual void inviteFacebookFriends();
    void facebookFriendsUpdate(const std::string& facebookId, const std::string& facebookName,
                               const engine::VariantList& friendIds) override;

    void loadFriendAssistInfo(const engine::VariantMap& reply);
    void rewardAssistFriend(FriendAssistItem* item);
    void changeRewardStateByFriendUserID(int userId, int serverId, bool facebook);
    ContentScrollView* getScrollView() const;

    const engine::VariantMap& getAssistInfo() const { return _assistInfo; }
    int getRewardTime() const { return _rewardTime; }
    int getFacebookRewardTime() const { return _facebookRewardTime; }

    bool onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) override { return false; }
    // "scrollBarIndent".
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) override;

protected:
    // The tag-52 rule.
    void applyTabDecoration(float dt = 0.0f);
    // The reply of the reply chains both screens share; false when the reply
    // carried an errno (gone to the fatal path).
    bool takeChainReply();
    bool busy() const { return getNetState() != NET_LAYER_IDLE; }

    engine::VariantMap _assistInfo;
    int _rewardTime = 0;
    int _facebookRewardTime = 0;
};
