#pragma once
// The Facebook bar at the top of the Facebook friends screen: signed out
// ("arrange_not_login") or signed in ("arrange_logined": the player's
// picture in child 0, the stored Facebook name in child 1 and in child 2
// the number of Facebook friends who play). Its login button is the
// screen's.
//
// Ownership: a child of the screen (tag 50); the screen is not owned. The
// bar leaves the controller's picture receivers when destroyed.

#include <string>

#include "Platform/FacebookIconReceiver.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Sprite.h"

class FacebookFriendLayer;

class FacebookBar : public engine::Sprite, public engine::LayoutSelectorResolver, public FacebookIconReceiver {
public:
    enum ChildTag { kPicture = 0, kName = 1, kFriendCount = 2, kMenu = 9 };
    static constexpr const char* kCountText = "FB_FRIEND_LIST_FBFRIEND_NUM_LINE_1";

    static FacebookBar* create();
    ~FacebookBar() override;

    void setupWithFacebookFriendLayer(FacebookFriendLayer* screen);
    void updateState();
    bool notify(const std::string& facebookId, engine::Texture2D* texture) override;
    void loginPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    FacebookFriendLayer* _screen = nullptr;
};
