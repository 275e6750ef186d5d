#pragma once
// The library's side of the publisher's platform: the user id and token the
// host's login left, the login prompt, a logout the host reports (back to
// the start-up scene, or a new login prompt while the login layer is up, put
// off while a battle loads), the host calls the start-up needs (Facebook
// friend ids, the payment-type query) and the hand-over of a related
// Facebook account to the screen that asked. This base keeps the state and
// does nothing in its host operations; getInstance creates
// ThirdPartySDKForAndroid.
//
// The token is a credential: never logged.
//
// Ownership: getInstance() creates the one manager on first use; never
// destroyed. The friends delegate is not owned. Main thread only (the
// natives arrive on it).

#include <string>

#include "engine/base/Variant.h"

class FacebookFriendsDelegate;

class ThirdPartySDKManager {
public:
    static constexpr const char* kPaymentTypeCode = "Tamblin";

    static ThirdPartySDKManager* getInstance();

    virtual ~ThirdPartySDKManager() = default;

    virtual void sendSupport() {}
    virtual void trackTutorialFinishEvent() {}
    virtual void trackRegisterEvent(int /*kind*/) {}
    virtual void trackPurchaseEvent(float /*price*/) {}
    virtual void login() {}
    // Put off while a battle loads (the battle scene calls it again through
    // BattleScene's logout handler, which PlatformModule installs); else the
    // login falls, and either the login prompt comes again (login layer up)
    // or the game returns to the start-up scene.
    virtual void logout();
    virtual void userCenter() {}
    virtual void fetchFacebookFriends() {}
    virtual void queryPaymentType() {}
    virtual void enterGame() {}
    virtual void openURL(const std::string& /*url*/) {}
    virtual void relateFacebook() {}
    virtual void relateGooglePlay() {}
    virtual void relateGameCenter() {}
    virtual bool getIsLogin() const { return _isLogin; }
    virtual void setIsLogin(bool login) { _isLogin = login; }
    virtual bool getShouldBackToInitScene() const { return _shouldBackToInitScene; }
    virtual void setShouldBackToInitScene(bool back) { _shouldBackToInitScene = back; }

    // The host's login result: keeps both and marks the login done.
    void setUserInfo(const std::string& token, const std::string& userId);
    void clearThirdPartyInfo();
    std::string getThirdPartyID() const { return _userId; }
    std::string getThirdPartyToken() const { return _token; }
    std::string getPlatformDesc() const { return "android"; }

    // Told once by handleRelateResult, then forgotten.
    void setFacebookFriendsDelegate(FacebookFriendsDelegate* delegate) { _friendsDelegate = delegate; }
    FacebookFriendsDelegate* getFacebookFriendsDelegate() const { return _friendsDelegate; }
    // The native handleRelateResult: nothing without a delegate; both texts
    // present: they and the ids (absent: none); else two empty texts and no
    // ids. The delegate is forgotten either way.
    void handleRelateResult(const std::string* facebookId, const std::string* facebookName,
                            const engine::VariantList& friendIds);
    // The native switchAccount: the new login kept, the delegate forgotten,
    // then logout.
    void switchAccount(const std::string& token, const std::string& userId);

    // Edition switches; both false in this edition. Tests flip the
    // publisher edition's switch to run its branches.
    static bool isDravelVersion() { return false; }
    static bool isVarnokVersion() { return s_varnokVersionForTest; }
    static void setVarnokVersionForTest(bool on) { s_varnokVersionForTest = on; }

    // Tests: forget the login, the flags and the delegate.
    void resetState();

protected:
    ThirdPartySDKManager() = default;

private:
    static inline bool s_varnokVersionForTest = false;
    std::string _userId;
    std::string _token;
    bool _isLogin = false;
    bool _shouldBackToInitScene = false;
    FacebookFriendsDelegate* _friendsDelegate = nullptr;
};
