#include "Platform/FacebookController.h"

FacebookController* FacebookController::getInstance() {
    static FacebookController* instance = new FacebookController();
    return instance;
}

void FacebookController::loginWithFacebookAccount(const std::string& id, const std::string& name) {
    _accountLogged = true;
    _facebookId = id;
    _facebookName = name;
}

void FacebookController::setFacebookFriends(const engine::VariantList& friends) {
    _friends = friends;
    _friendsReceived = true;
}

void FacebookController::clearFacebookAccount() {
    _accountLogged = false;
    _friendsReceived = false;
    _facebookId.clear();
    _facebookName.clear();
    _friends.clear();
}
