#include "Platform/ThirdPartySDKManager.h"

#include "Core/AccountManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "Platform/FacebookController.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "host/NativeRegistry.h"

namespace {

// The host's call for each of these is fire-and-forget; a missing method is
// logged and skipped, so the login screen keeps polling.
void callHost(const char* method, const char* signature, const host::HostArgs& args = {}) {
    host::MethodInfo info;
    if (!host::HostBridge::getStaticMethodInfo(info, host::kMainActivityClass, method, signature)) {
        ENGINE_LOG("%s is null", method);
        return;
    }
    host::HostBridge::callStatic(info, args);
}

engine::VariantList textList(const host::HostValue& value) {
    engine::VariantList list;
    for (const std::string& text : value.asTextList()) list.emplace_back(text);
    return list;
}

}  // namespace

ThirdPartySDKManager* ThirdPartySDKManager::getInstance() {
    static ThirdPartySDKManager* instance = new ThirdPartySDKManager();
    return instance;
}

void ThirdPartySDKManager::registerNatives() {
    host::NativeRegistry& natives = host::NativeRegistry::instance();
    natives.registerNative(host::kMainActivityClass, "setUserInfo", [](const host::HostArgs& args) {
        auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : host::HostValue::null(); };
        getInstance()->setUserInfo(arg(0).asText(), arg(1).asText());
        if (arg(2).asInt() == 1)
            FacebookController::getInstance()->loginWithFacebookAccount(arg(3).asText(), arg(4).asText());
        return host::HostValue();
    });
    natives.registerNative(host::kMainActivityClass, "switchAccount", [](const host::HostArgs& args) {
        getInstance()->setUserInfo(args.size() > 0 ? args[0].asText() : "", args.size() > 1 ? args[1].asText() : "");
        getInstance()->logout();
        return host::HostValue();
    });
    natives.registerNative(host::kMainActivityClass, "userLogout", [](const host::HostArgs&) {
        getInstance()->logout();
        return host::HostValue();
    });
    natives.registerNative(host::kMainActivityClass, "returnFacebookFriends", [](const host::HostArgs& args) {
        FacebookController::getInstance()->setFacebookFriends(args.empty() ? engine::VariantList() : textList(args[0]));
        return host::HostValue();
    });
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

void ThirdPartySDKManager::login() { callHost("loginOrvixgame", "()V"); }

void ThirdPartySDKManager::logout() {
    _isLogin = false;
    if (!_shouldBackToInitScene) {
        login();
        return;
    }
    SoundController::getInstance()->stopBgm();
    NetManager::getInstance()->resetNetManager();
    SceneManager::getInstance()->changeInitScene();
}

void ThirdPartySDKManager::fetchFacebookFriends() { callHost("fetchFacebookFriends", "()V"); }

void ThirdPartySDKManager::queryPaymentType() {
    NetManager* net = NetManager::getInstance();
    PlayerManager* player = PlayerManager::getInstance();
    const int server = net->getServerUID();
    host::HostArgs args{host::HostValue("Tamblin"),
                        host::HostValue(std::to_string(server)),
                        host::HostValue(net->getServerNameByServerID(server)),
                        host::HostValue(std::to_string(AccountManager::sharedAccountManager()->getPlayerID())),
                        host::HostValue(player->getPlayerName()),
                        host::HostValue(player->getPlayerLevel() + 1)};
    callHost("queryPaymentType",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", args);
}

void ThirdPartySDKManager::resetState() {
    clearThirdPartyInfo();
    _shouldBackToInitScene = false;
}
