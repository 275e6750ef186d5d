#pragma once
// The Facebook controller over the host's plugins. A sign-in is polled every
// frame for at most 10 s (the user info ready and the session "OPENED"),
// then the friend list every 0.1 s for at most 5 s; results go to the friend
// delegate. Profile pictures come from the picture service through the
// engine's HTTP client, one request per id not yet cached, are saved as
// "<id>.png" in the writable path, cached under the id and offered to the
// waiting receivers.
//
// Ownership as FacebookController. Main thread only (the polls are director
// schedules, the HTTP completions arrive on the main thread).

#include <set>
#include <string>

#include "Platform/FacebookController.h"

namespace engine {
class HttpResponse;
}

class FacebookControllerForAndroid : public FacebookController {
public:
    static constexpr float kLoginWait = 10.0f;
    static constexpr float kFriendWait = 5.0f;
    static constexpr float kFriendPollInterval = 0.1f;
    static constexpr const char* kPictureTag = "get facebook picture";
    static constexpr const char* kPicturePath = "/%s/picture?width=40&height=40";
    static constexpr const char* kLoginPollKey = "FacebookController::update";
    static constexpr const char* kFriendPollKey = "FacebookController::updateFriends";

    void openSessionNoBind() override;
    void openSessionBinded() override;
    void clearSession() override;
    void setFrameOfFacebookIcon(FacebookIconReceiver* receiver, const std::string& facebookId) override;
    // Shares the game through the main activity's shareToFb.
    void inviteFriends() override;
    void changeAccount() override;
    // Only addresses on the profile host or the two pages' hosts are opened.
    void openURL(const std::string& url) override;
    void fetchUserDetailsNoCheck() override;
    void fetchUserDetailsWithCheck() override;
    void requestFriendInfo() override;

    // The two polls.
    void update(float dt) override;
    void updateFriends(float dt);

    float getWaitTime() const { return _waitTime; }
    bool getBindLogin() const { return _bindLogin; }
    bool isPictureRequested(const std::string& facebookId) const { return _picturesInFlight.count(facebookId) != 0; }

private:
    friend class FacebookController;
    FacebookControllerForAndroid() = default;

    void startLogin(bool bind);
    void sessionStateChangedWithSession(bool succeeded, bool bind);
    void checkUserInfo(const std::string& userId);
    void scheduleFriendPoll();
    void onPictureCompleted(const std::string& facebookId, engine::HttpResponse* response);

    std::string _status;
    std::string _userInfoOK;
    std::string _userInfoResponseOK;
    std::string _friendInfoOK;
    std::string _friendInfoResponseOK;
    float _waitTime = 0.0f;
    bool _bindLogin = false;
    std::set<std::string> _picturesInFlight;
};
