#pragma once
// The publisher SDK manager over the host's main activity: the login prompt
// ("loginOrvixgame"), the Facebook friend ids of the platform account
// ("fetchFacebookFriends", answered through the native
// returnFacebookFriends) and the payment-type query ("queryPaymentType").
// The analytics hooks and the relating requests do nothing.
//
// Ownership as ThirdPartySDKManager. Main thread only.

#include "Platform/ThirdPartySDKManager.h"

class ThirdPartySDKForAndroid : public ThirdPartySDKManager {
public:
    static constexpr const char* kPaymentTypeSignature =
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";

    void sendSupport() override {}
    void trackTutorialFinishEvent() override {}
    void trackRegisterEvent(int /*kind*/) override {}
    void login() override;
    void fetchFacebookFriends() override;
    // The code "Tamblin", the server's id and name, the player's id, name
    // and level + 1.
    void queryPaymentType() override;
    void enterGame() override {}
    void relateFacebook() override {}
    void relateGooglePlay() override {}

private:
    friend class ThirdPartySDKManager;
    ThirdPartySDKForAndroid() = default;
};
