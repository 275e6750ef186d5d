#pragma once
// The Facebook state the host fills through natives: a logged-in flag with
// the user's id and name, and a friends-ready flag with the friend ids.
//
// Ownership: getInstance() creates the one controller on first use; never
// destroyed. Main thread only.

#include <string>

#include "engine/base/Variant.h"

class FacebookController {
public:
    static FacebookController* getInstance();

    // The native "setUserInfo" with its Facebook flag 1.
    void loginWithFacebookAccount(const std::string& id, const std::string& name);
    // The native "returnFacebookFriends": replaces the list, marks it ready.
    void setFacebookFriends(const engine::VariantList& friends);
    void clearFacebookAccount();

    bool isAccountLogged() const { return _accountLogged; }
    bool isFriendsReceived() const { return _friendsReceived; }
    const std::string& getFacebookID() const { return _facebookId; }
    const std::string& getFacebookName() const { return _facebookName; }
    const engine::VariantList& getFriendList() const { return _friends; }

private:
    FacebookController() = default;

    bool _accountLogged = false;
    bool _friendsReceived = false;
    std::string _facebookId;
    std::string _facebookName;
    engine::VariantList _friends;
};
