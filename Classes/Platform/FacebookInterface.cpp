/*
 * Forwards each call to one static Java method through PlatformHost::callStatic, giving the class,
 * the method name and a JNI signature. Text queries share textOf and commands that carry just an
 * index share indexCall, while login, postStatus and openUrl take strings and spell out their own
 * signatures. Nothing is kept between calls, so a status getter asks the host anew each time,
 * which is what a poll needs.
 */
#include "Platform/FacebookInterface.h"

#include "Platform/PlatformHost.h"
#include "host/HostClasses.h"

namespace {

// JNI form for one int in and a String out; a plugin method with other parameters can't be reached
// through textOf.
const char* kIndexText = "(I)Ljava/lang/String;";

std::string textOf(const char* pluginClass, const char* method, int index) {
    return PlatformHost::text(PlatformHost::callStatic(pluginClass, method, kIndexText, {host::HostValue(index)}));
}

// The V in the signature means nothing comes back, so the caller can't tell from this call whether
// the action worked.
void indexCall(const char* pluginClass, const char* method, int index) {
    PlatformHost::callStatic(pluginClass, method, "(I)V", {host::HostValue(index)});
}

}  // namespace

void FacebookInterface::login(int index, const char* text) {
    // A null pointer becomes HostValue::null() instead of being left out, because the argument
    // list must hold both values the signature declares.
    PlatformHost::callStatic(host::kFacebookConnectPluginClass, "login", "(ILjava/lang/String;)V",
                             {host::HostValue(index), text ? host::HostValue(text) : host::HostValue::null()});
}

void FacebookInterface::logout(int index) { indexCall(host::kFacebookConnectPluginClass, "logout", index); }

std::string FacebookInterface::getStatus(int index) {
    return textOf(host::kFacebookConnectPluginClass, "getStatus", index);
}

std::string FacebookInterface::getUserInfo(int index) {
    return textOf(host::kFacebookConnectPluginClass, "getUserInfo", index);
}

std::string FacebookInterface::getIsUserInfoOK(int index) {
    return textOf(host::kFacebookConnectPluginClass, "getIsUserInfoOK", index);
}

std::string FacebookInterface::getIsUserInfoResponseOK(int index) {
    return textOf(host::kFacebookConnectPluginClass, "getIsUserInfoResponseOK", index);
}

std::string FacebookInterface::getIsUserFriendInfoOK(int index) {
    return textOf(host::kFacebookConnectPluginClass, "getIsUserFriendInfoOK", index);
}

std::string FacebookInterface::getIsUserFriendInfoResponseOK(int index) {
    return textOf(host::kFacebookConnectPluginClass, "getIsUserFriendInfoResponseOK", index);
}

std::string FacebookInterface::getFacebookFriends(int index) {
    return textOf(host::kFacebookConnectPluginClass, "getFacebookFriends", index);
}

std::string FacebookInterface::getIsInviteFriendsOK(int index) {
    return textOf(host::kFacebookSendRequestsPluginClass, "getIsInviteFriendsOK", index);
}

void FacebookInterface::sendRequests(int index) {
    indexCall(host::kFacebookSendRequestsPluginClass, "sendRequests", index);
}

void FacebookInterface::pickFriend(int index) { indexCall(host::kFacebookPickFriendPluginClass, "pickFriend", index); }

void FacebookInterface::postStatus(int index, const std::string& name, const std::string& caption,
                                   const std::string& description, const std::string& link,
                                   const std::string& picture) {
    // The five strings are matched by position and share one type, so a swapped pair would still
    // fit the signature; keep the order name, caption, description, link, picture.
    PlatformHost::callStatic(
        host::kFacebookPostPluginClass, "postStatus",
        "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        {host::HostValue(index), host::HostValue(name), host::HostValue(caption), host::HostValue(description),
         host::HostValue(link), host::HostValue(picture)});
}

void FacebookInterface::uploadLocalImage(int index) {
    indexCall(host::kFacebookPostPluginClass, "uploadLocalImage", index);
}

void FacebookInterface::openUrl(const std::string& url) {
    PlatformHost::callStatic(host::kEngineActivityClass, "openUrl", "(Ljava/lang/String;)V", {host::HostValue(url)});
}
