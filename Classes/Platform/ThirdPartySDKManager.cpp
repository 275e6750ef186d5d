/*
 * Keeps the platform login and decides what a logout leads to. A login result enters through
 * setUserInfo, an account change through switchAccount, which stores the new pair and then runs
 * logout; logout either prompts again or stops the music, resets the network and goes to the
 * start-up scene. The friends delegate is a one-shot slot that handleRelateResult, switchAccount
 * and resetState all empty.
 */
#include "Platform/ThirdPartySDKManager.h"

#include "Core/Frame/BattleScene.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "Platform/FacebookFriendsDelegate.h"
#include "Platform/ThirdPartySDKForAndroid.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

ThirdPartySDKManager* ThirdPartySDKManager::getInstance() {
    static ThirdPartySDKManager* instance = new ThirdPartySDKForAndroid();
    return instance;
}

void ThirdPartySDKManager::setUserInfo(const std::string& token, const std::string& userId) {
    _token = token;
    _userId = userId;
    _isLogin = true;
}

void ThirdPartySDKManager::clearThirdPartyInfo() {
    _isLogin = false;
    _userId.clear();
    _token.clear();
}

void ThirdPartySDKManager::logout() {
    // A battle still loading carries the logout out itself when loading ends.
    auto* battle = dynamic_cast<BattleScene*>(SceneManager::getInstance()->getNowScene());
    if (battle && battle->checkLoadingState()) {
        // Returning here leaves _isLogin true; after switchAccount the new token and id are
        // already in place.
        ENGINE_LOG("logout put off until the battle has loaded");
        return;
    }
    // Token and user id stay, so the pair switchAccount has just stored survives the logout it
    // triggers.
    _isLogin = false;
    if (!_shouldBackToInitScene) {
        login();
        return;
    }
    SoundController::getInstance()->stopBgm();
    NetManager::getInstance()->resetNetManager();
    SceneManager::getInstance()->changeInitScene();
}

void ThirdPartySDKManager::handleRelateResult(const std::string* facebookId, const std::string* facebookName,
                                              const engine::VariantList& friendIds) {
    FacebookFriendsDelegate* delegate = _friendsDelegate;
    if (!delegate) return;
    // Forgotten first, so the delegate may register itself again.
    _friendsDelegate = nullptr;
    if (facebookId && facebookName)
        delegate->facebookFriendsUpdate(*facebookId, *facebookName, friendIds);
    else
        delegate->facebookFriendsUpdate(std::string(), std::string(), engine::VariantList());
}

void ThirdPartySDKManager::switchAccount(const std::string& token, const std::string& userId) {
    setUserInfo(token, userId);
    _friendsDelegate = nullptr;
    logout();
}

void ThirdPartySDKManager::resetState() {
    clearThirdPartyInfo();
    _shouldBackToInitScene = false;
    _friendsDelegate = nullptr;
}
