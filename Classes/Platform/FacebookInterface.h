#pragma once
// The host's Facebook plugins, one static function per plugin method, and
// the engine activity's web-page call. Text answers read "" when the plugin
// lacks the method (logged as "<method> is null"), which the controller
// treats as not ready. Main thread only.

#include <string>

class FacebookInterface {
public:
    static constexpr const char* kTrue = "TRUE";
    static constexpr const char* kOpened = "OPENED";

    // Connect plugin. A null text passes an absent string.
    static void login(int index, const char* text);
    static void logout(int index);
    static std::string getStatus(int index);
    // 0 the user id, 1 the user name.
    static std::string getUserInfo(int index);
    static std::string getIsUserInfoOK(int index);
    static std::string getIsUserInfoResponseOK(int index);
    static std::string getIsUserFriendInfoOK(int index);
    static std::string getIsUserFriendInfoResponseOK(int index);
    // A JSON array of {"id", "name"}.
    static std::string getFacebookFriends(int index);
    // Send-requests, pick-friend and post plugins.
    static std::string getIsInviteFriendsOK(int index);
    static void sendRequests(int index);
    static void pickFriend(int index);
    static void postStatus(int index, const std::string& name, const std::string& caption,
                           const std::string& description, const std::string& link, const std::string& picture);
    static void uploadLocalImage(int index);
    // Engine activity.
    static void openUrl(const std::string& url);
};
