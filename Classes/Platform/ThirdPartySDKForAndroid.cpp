/*
 * Forwards three SDK requests as static calls on the host's main activity. The signatures end in
 * V, so the calls themselves return nothing and no state is kept here; queryPaymentType alone
 * passes arguments, read from the network, account and player singletons at the moment of the
 * call.
 */
#include "Platform/ThirdPartySDKForAndroid.h"

#include <string>

#include "Core/AccountManager.h"
#include "Network/NetManager.h"
#include "Platform/PlatformHost.h"
#include "PlayerManager/PlayerManager.h"
#include "host/HostClasses.h"

// A missing method is logged and skipped, so the login layer keeps polling.
void ThirdPartySDKForAndroid::login() { PlatformHost::callStatic(host::kMainActivityClass, "loginOrvixgame", "()V"); }

void ThirdPartySDKForAndroid::fetchFacebookFriends() {
    PlatformHost::callStatic(host::kMainActivityClass, "fetchFacebookFriends", "()V");
}

void ThirdPartySDKForAndroid::queryPaymentType() {
    NetManager* net = NetManager::getInstance();
    PlayerManager* player = PlayerManager::getInstance();
    const int server = net->getServerUID();
    // The list must match kPaymentTypeSignature in order and type: five strings, then one int,
    // hence std::to_string on both numeric ids.
    PlatformHost::callStatic(host::kMainActivityClass, "queryPaymentType", kPaymentTypeSignature,
                             {host::HostValue(kPaymentTypeCode), host::HostValue(std::to_string(server)),
                              host::HostValue(net->getServerNameByServerID(server)),
                              host::HostValue(std::to_string(AccountManager::sharedAccountManager()->getPlayerID())),
                              host::HostValue(player->getPlayerName()), host::HostValue(player->getPlayerLevel() + 1)});
}
