/*
 * Holds the session state and the operations that need no plugin. Sign-in code in the derived
 * controller fills the protected user, friend and receiver fields; the methods here reset them,
 * pass states to the registered delegate and take over the account and friends named by the host.
 * Addresses are checked before they are stored, and ids can be tested before they are used.
 */
#include "Platform/FacebookController.h"

#include <algorithm>

#include "Core/Frame/UILayer.h"
#include "Platform/FacebookControllerForAndroid.h"
#include "engine/base/Log.h"

namespace {

SocialNetworkSettings& settings() {
    static SocialNetworkSettings current;
    return current;
}

}  // namespace

FacebookController* FacebookController::getInstance() {
    static FacebookController* instance = [] {
        auto* made = new FacebookControllerForAndroid();
        made->init();
        return made;
    }();
    return instance;
}

bool FacebookController::setSettings(const SocialNetworkSettings& next) {
    for (const std::string* address : {&next.pictureService, &next.profileHost, &next.socialPage, &next.microblogPage})
        if (!SocialNetworkSettings::isAccepted(*address)) {
            ENGINE_WARN("social-network settings refused: an address is neither https nor a loopback http");
            return false;
        }
    // All four addresses have passed by now, so a refusal never leaves a mix of old and new
    // settings.
    settings() = next;
    return true;
}

const SocialNetworkSettings& FacebookController::getSettings() { return settings(); }

bool FacebookController::isFacebookID(const std::string& id) {
    // std::all_of is true for an empty range, so the empty id needs its own test. "12a4" and a
    // 33-digit id both fail.
    if (id.empty() || id.size() > kMaxFacebookIdLength) return false;
    return std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool FacebookController::init() {
    if (!engine::Node::init()) return false;
    _accountType = ACCOUNT_TYPE_NONE;
    return true;
}

void FacebookController::clearSession() {
    _sessionOpen = false;
    _userName.clear();
    _userId.clear();
    _friends.clear();
    _receivers.clear();
    _accountType = ACCOUNT_TYPE_NONE;
    _accountLogged = false;
    _friendsReceived = false;
}

void FacebookController::removeReceiver(FacebookIconReceiver* receiver) {
    _receivers.erase(std::remove(_receivers.begin(), _receivers.end(), receiver), _receivers.end());
}

void FacebookController::requestHandleWithState(int state) {
    if (_friendDelegate) _friendDelegate->facebookRequestStateChanged(state);
}

void FacebookController::loginWithFacebookAccount(const std::string& id, const std::string& name) {
    _accountLogged = true;
    _userId = id;
    _userName = name;
}

void FacebookController::setFacebookFriends(const engine::VariantList& friends) {
    _friends = friends;
    _friendsReceived = true;
    ENGINE_LOG("the host named %zu Facebook friends", friends.size());
}

void FacebookController::clearFacebookAccount() {
    // Unlike clearSession, this leaves the session flag, the account comparison and the waiting
    // receivers alone.
    _accountLogged = false;
    _friendsReceived = false;
    _userId.clear();
    _userName.clear();
    _friends.clear();
}
