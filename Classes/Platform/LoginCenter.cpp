/*
 * Creates the login object once, as an initialized GooglePlayManager, and takes the player id from
 * that class's static method.
 */
#include "Platform/LoginCenter.h"

#include "Platform/GooglePlayManager.h"

LoginCenter* LoginCenter::getInstance() {
    static LoginCenter* instance = [] {
        auto* made = new GooglePlayManager();
        made->init();
        return made;
    }();
    return instance;
}

std::string LoginCenter::getPlayerLoginID() { return GooglePlayManager::getPlayerGooglePlayID(); }
