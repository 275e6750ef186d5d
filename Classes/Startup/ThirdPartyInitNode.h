#pragma once
// The start-up machine the start-up scene creates: the base machine with the
// log-in through the publisher's SDK. A known SDK account loads its player;
// an unknown one goes through the introduction and the name entry and gets
// a new player; a Facebook log-in first relates the Facebook account and
// friends. The wait for the host's friend list is bounded by
// kFacebookFriendsWait seconds of engine::clock(); past it the start-up goes
// on without the relation.
//
// Ownership as InitNode. Main thread only.

#include <string>

#include "Startup/InitNode.h"

class ThirdPartyInitNode : public InitNode {
public:
    static constexpr double kFacebookFriendsWait = 5.0;
    // "platform" of MSG_CREATE_ACCOUNT.
    static constexpr int kPlatformCode = 7;

    static ThirdPartyInitNode* create();
    void update(float dt) override;

    // Sends MSG_THIRDPARTY_LOGIN; step 26.
    void thirdPartyLogin();
    // The Facebook relation (step 28) or the player status (step 16).
    void playerStatusOrFacebookFriend();

    const std::string& getFacebookName() const { return _facebookName; }

private:
    void loginResult(engine::VariantMap& body);
    void clearAccountKeepLanguage();
    void sendCreateAccount();
    void createAccountResult(engine::VariantMap& body);
    void loginReply(engine::VariantMap& body);
    void relateFacebook();
    void relationResult(engine::VariantMap& body);

    std::string _facebookName;
    double _friendsWaitStart = -1.0;
};
