#pragma once
// The library's side of the publisher's platform: the user id and token the
// host's login left, the login prompt, and the host calls the start-up needs
// (Facebook friend ids, the payment-type query). The host answers through the
// natives "setUserInfo", "switchAccount" and "userLogout" of the main
// activity, which registerNatives installs.
//
// Ownership: getInstance() creates the one manager on first use; never
// destroyed. Main thread only (the natives arrive on it).

#include <string>

class ThirdPartySDKManager {
public:
    static ThirdPartySDKManager* getInstance();
    // Installs the main activity's natives that reach this manager and the
    // Facebook controller ("setUserInfo", "switchAccount", "userLogout",
    // "returnFacebookFriends"). Safe to call more than once.
    static void registerNatives();

    virtual ~ThirdPartySDKManager() = default;

    // The host's login result: keeps both and marks the login done.
    void setUserInfo(const std::string& token, const std::string& userId);
    void clearThirdPartyInfo();
    std::string getThirdPartyID() const { return _userId; }
    std::string getThirdPartyToken() const { return _token; }
    std::string getPlatformDesc() const { return "android"; }

    // The main activity's "loginOrvixgame"; the answer comes as setUserInfo.
    virtual void login();
    // Back to the title, or a new login prompt while the login screen is up.
    virtual void logout();
    virtual void userCenter() {}
    // The main activity's "fetchFacebookFriends"; the friends come back
    // through the native "returnFacebookFriends".
    virtual void fetchFacebookFriends();
    // The main activity's "queryPaymentType" with the player's server, id,
    // name and level + 1.
    virtual void queryPaymentType();
    virtual void enterGame() {}

    virtual bool getIsLogin() const { return _isLogin; }
    virtual void setIsLogin(bool login) { _isLogin = login; }
    virtual bool getShouldBackToInitScene() const { return _shouldBackToInitScene; }
    virtual void setShouldBackToInitScene(bool back) { _shouldBackToInitScene = back; }

    // Edition switches; both false in this edition.
    static bool isDravelVersion() { return false; }
    static bool isVarnokVersion() { return false; }

    // Tests: forget the login and the flags.
    void resetState();

protected:
    ThirdPartySDKManager() = default;

private:
    std::string _userId;
    std::string _token;
    bool _isLogin = false;
    bool _shouldBackToInitScene = false;
};
