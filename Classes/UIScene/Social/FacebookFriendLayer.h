#pragma once
// The friends page with the Facebook sign-in: the bar (child 50) shows the
// session, the login button signs in (plain without a bound account, with
// the account comparison with one), and a sign-in ends in the reply chain
// 2014 (bind) -> 2015 (friend ids) -> 3001 -> 3017 -> 3015, or from 2015 on
// when the account is the bound one. An account bound to another player
// (312/313) raises alert type 5 and signs out; a failed sign-in falls back
// to the game friends when no account is bound. Log lines name the step,
// never the player's Facebook name or id.
//
// Ownership as FacebookFriendSimplifyLayer; the screen is the Facebook
// controller's friend delegate from its set-up until it is destroyed.

#include "UIScene/Social/FacebookFriendSimplifyLayer.h"

class FacebookFriendLayer : public FacebookFriendSimplifyLayer {
public:
    static constexpr int kBarTag = 50;

    static FacebookFriendLayer* create();
    ~FacebookFriendLayer() override;

    using FacebookFriendSimplifyLayer::setupWithScene;
    void setupWithScene(HubScene* scene, int friendType) override;
    void facebookRequestStateChanged(int state) override;
    void messageReceieved() override;
    void changeFacebookAccount() override;
    void inviteFacebookFriends() override;

    void bindFacebookAccount();
    void refreshFriendList();
    void updateFacebookBar();
    void handleError();
    void loginFacebook();
};
