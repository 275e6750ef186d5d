#pragma once
// The social-network controller: signs the player in to Facebook through the
// host's plugin and compares the account with the one bound on the server,
// reads the friends who also play, shares the game, opens web pages and
// hands 40 x 40 profile pictures to friend rows. The plugin has no callbacks:
// the Android controller polls its status texts on the director's scheduler
// while the controller itself stays outside every scene. The host's
// publisher login can also hand over a Facebook account and friend ids
// (loginWithFacebookAccount, setFacebookFriends), which the start-up uses.
//
// This base keeps the state and does nothing in the sign-in and picture
// operations; getInstance creates FacebookControllerForAndroid.
//
// Ids and names of friends never reach the log, only their counts.
//
// Ownership: getInstance() creates the process-wide controller on first use
// and never destroys it. The friend delegate (the friends screen) and the
// waiting icon receivers are not owned and unregister themselves. Main
// thread only.

#include <string>
#include <vector>

#include "Platform/SocialNetworkSettings.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class FacebookIconReceiver;
class UILayer;

// Told to the friend delegate through facebookRequestStateChanged.
enum FacebookState : int {
    FACEBOOK_STATE_FRIENDS_READ = 0,
    FACEBOOK_STATE_LOGIN_FAILED = 2,
    FACEBOOK_STATE_FRIENDS_FAILED = 3,
    FACEBOOK_STATE_DIALOG_FAILED = 6,
    FACEBOOK_STATE_SHARE_DONE = 8,
};

enum AccountType : int {
    ACCOUNT_TYPE_NONE = -1,  // not compared yet
    ACCOUNT_TYPE_NEW = 0,    // signed in without a bound account
    ACCOUNT_TYPE_DIFFERENT = 1,
    ACCOUNT_TYPE_SAME = 2,
};

class FacebookController : public engine::Node {
public:
    static constexpr int kMaxFriends = 50;
    static constexpr std::size_t kMaxFacebookIdLength = 32;

    static FacebookController* getInstance();

    // Where the picture service and the pages are. False, and nothing
    // changed, when an address is neither https nor http to a loopback host.
    static bool setSettings(const SocialNetworkSettings& settings);
    static const SocialNetworkSettings& getSettings();
    // Ids from outside go into addresses and file names only when they are
    // 1 to 32 ASCII digits.
    static bool isFacebookID(const std::string& id);

    bool init() override;

    virtual void openSessionNoBind() {}
    virtual void openSessionBinded() {}
    // Forgets the session: user, friends, waiting receivers, the comparison
    // and the publisher-login account.
    virtual void clearSession();
    virtual void setFrameOfFacebookIcon(FacebookIconReceiver* /*receiver*/, const std::string& /*facebookId*/) {}
    virtual void inviteFriends() {}
    virtual void changeAccount() {}
    virtual void openURL(const std::string& /*url*/) {}
    virtual void fetchUserDetailsNoCheck() {}
    virtual void fetchUserDetailsWithCheck() {}
    virtual void requestFriendInfo() {}

    virtual UILayer* getFacebookFriendDelegate() const { return _friendDelegate; }
    virtual void setFacebookFriendDelegate(UILayer* delegate) { _friendDelegate = delegate; }
    virtual bool getIsInRequest() const { return _inRequest; }
    virtual void setIsInRequest(bool inRequest) { _inRequest = inRequest; }
    virtual int getAccountType() const { return _accountType; }
    virtual void setAccountType(int type) { _accountType = type; }

    // Every entry of the receiver leaves the waiting list.
    void removeReceiver(FacebookIconReceiver* receiver);
    // The delegate's facebookRequestStateChanged, when one is registered.
    void requestHandleWithState(int state);

    // The host's publisher login named a Facebook account (native setUserInfo).
    void loginWithFacebookAccount(const std::string& id, const std::string& name);
    // The host's friend ids (native returnFacebookFriends): replaces the
    // list and marks it received.
    void setFacebookFriends(const engine::VariantList& friends);
    void clearFacebookAccount();

    bool isSessionOpen() const { return _sessionOpen; }
    bool isAccountLogged() const { return _accountLogged; }
    bool isFriendsReceived() const { return _friendsReceived; }
    const std::string& getFacebookID() const { return _userId; }
    const std::string& getFacebookName() const { return _userName; }
    const engine::VariantList& getFriendList() const { return _friends; }
    std::size_t getWaitingReceiverCount() const { return _receivers.size(); }

protected:
    FacebookController() = default;

    bool _sessionOpen = false;
    std::string _userName;
    std::string _userId;
    engine::VariantList _friends;
    bool _friendsReceived = false;
    bool _accountLogged = false;
    std::vector<FacebookIconReceiver*> _receivers;
    UILayer* _friendDelegate = nullptr;
    bool _inRequest = false;
    int _accountType = ACCOUNT_TYPE_NONE;
};
