/*
 * Answers sign-in questions by asking the Java side on each call, and moves the game between its
 * start-up scene and play. The two flags just mirror the host's last answer. Both ways of
 * resetting the game clear the network manager first and change the scene afterwards.
 */
#include "Platform/GooglePlayManager.h"

#include "Core/AccountManager.h"
#include "Core/Frame/SceneManager.h"
#include "Network/NetManager.h"
#include "Platform/IABManager.h"
#include "Platform/PlatformHost.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "host/HostClasses.h"

std::string GooglePlayManager::getPlayerGooglePlayID() {
    return PlatformHost::text(PlatformHost::callMainActivity("getPlayerId", "()Ljava/lang/String;"));
}

bool GooglePlayManager::init() {
    _authenticateOver = false;
    _userAuthenticated = false;
    return true;
}

void GooglePlayManager::authenticateLocalUser() {
    ENGINE_LOG("games-service sign-in asked");
    PlatformHost::callStatic(host::kMainActivityClass, "gameServicesSignIn", "()V");
}

std::string GooglePlayManager::getPlayerDisplayName() {
    return PlatformHost::text(PlatformHost::callMainActivity("getPlayerDisplayName", "()Ljava/lang/String;"));
}

// Asks the host every time and stores the answer, so the field is as fresh as the last call to
// this getter.
bool GooglePlayManager::getAuthenticateOver() {
    _authenticateOver =
        PlatformHost::flag(PlatformHost::callStatic(host::kGamesServiceHelperClass, "getAuthenticateOver", "()Z"));
    return _authenticateOver;
}

bool GooglePlayManager::getUserAuthenticated() {
    // The method is the sign-in class's, called on the games activity.
    _userAuthenticated =
        PlatformHost::flag(PlatformHost::callInstance(host::kGamesServiceActivityClass, "getBaseGameActivity",
                                                      host::kGamesServiceHelperClass, "isUserSignedIn", "()Z"));
    return _userAuthenticated;
}

void GooglePlayManager::restartGame() {
    // The store manager may be of another class, in which case the cast gives null. A size of 0
    // makes the billing manager's getPriceList return an empty list until the size is set again.
    if (auto* billing = dynamic_cast<IABManager*>(ShopManager::getInstance()))
        billing->setPriceListSize(0);
    else
        ENGINE_LOG("restart: the store pays through the publisher platform and is left as it is");
    AccountManager::sharedAccountManager()->setGameCenterID(std::string());
    NetManager::getInstance()->resetNetManager();
    SceneManager::getInstance()->changeInitScene();
}

void GooglePlayManager::startGameFromLogin() { SceneManager::getInstance()->changeInitScene(); }

void GooglePlayManager::checkGame() {
    SceneManager* scenes = SceneManager::getInstance();
    // A pending reset ends the check here, so no stamina request goes out on the connection that
    // was just reset.
    if (scenes->needGameReset()) {
        NetManager::getInstance()->resetNetManager();
        scenes->changeInitScene();
        return;
    }
    // Nothing is asked while the start-up scene is showing.
    if (!scenes->isInitScene()) PlayerManager::getInstance()->askEnergy();
}
