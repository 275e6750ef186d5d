/*
 * Maps the host's native calls onto the platform managers and registers them in one pass.
 * Functions that need arguments read them by position through arg, then hand plain texts, numbers
 * or lists to a manager's single instance. Entries answer an empty HostValue, except the two
 * player ids and the product id list. Billing entries that act on the store go through
 * googlePlayStore, which decides at the moment of the call whether the current manager can take
 * them.
 */
#include "Platform/PlatformNatives.h"

#include <string>

#include "Core/AccountManager.h"
#include "Platform/FacebookController.h"
#include "Platform/IABManager.h"
#include "Platform/LocalNotification.h"
#include "Platform/LoginCenter.h"
#include "Platform/PlatformHost.h"
#include "Platform/ShopManager.h"
#include "Platform/ThirdPartySDKManager.h"
#include "engine/base/Log.h"
#include "host/HostClasses.h"

namespace {

using host::HostArgs;
using host::HostValue;

HostValue arg(const HostArgs& args, std::size_t index) { return PlatformHost::arg(args, index); }

// An array without texts gives an empty list, so the managers receive a list in either case.
engine::VariantList textList(const HostValue& value) {
    engine::VariantList list;
    for (const std::string& text : value.asTextList()) list.emplace_back(text);
    return list;
}

// The billing activity addresses the Google Play manager's own members.
IABManager* googlePlayStore(const char* native) {
    // setInstance can replace the store manager at run time, so its type is tested on each call
    // and not remembered. The cast gives null for the OrvixIABManager that getInstance creates by
    // default, and callers must test for that.
    auto* billing = dynamic_cast<IABManager*>(ShopManager::getInstance());
    if (!billing) ENGINE_LOG("%s: the store pays through the publisher platform; nothing changed", native);
    return billing;
}

HostValue setUserInfo(const HostArgs& args) {
    ThirdPartySDKManager::getInstance()->setUserInfo(arg(args, 0).asText(), arg(args, 1).asText());
    // The Facebook login runs after the publisher's user info is set, and only when argument 2 is
    // 1. Arguments 3 and 4 are not read otherwise, so the host may leave them out.
    if (arg(args, 2).asInt() == 1)
        FacebookController::getInstance()->loginWithFacebookAccount(arg(args, 3).asText(), arg(args, 4).asText());
    return HostValue();
}

HostValue handleRelateResult(const HostArgs& args) {
    const HostValue id = arg(args, 0);
    const HostValue name = arg(args, 1);
    // These locals own the texts that the pointers below refer to, so the pointers are good only
    // until this function returns. An empty name is passed as a pointer to an empty string, a Null
    // one as nullptr.
    const std::string idText = id.asText();
    const std::string nameText = name.asText();
    ThirdPartySDKManager::getInstance()->handleRelateResult(
        id.isNull() ? nullptr : &idText, name.isNull() ? nullptr : &nameText, textList(arg(args, 2)));
    return HostValue();
}

}  // namespace

const std::vector<PlatformNatives::Entry>& PlatformNatives::table() {
    // Built on first use and then kept. The lambdas capture nothing and fetch their manager when
    // they run, so building the table creates no manager. Class and method name together are what
    // an entry is registered under, so a name changed here must change on the host side too.
    static const std::vector<Entry> entries = {
        // Publisher SDK.
        {host::kMainActivityClass, "setUserInfo", setUserInfo},
        {host::kMainActivityClass, "switchAccount",
         [](const HostArgs& args) {
             ThirdPartySDKManager::getInstance()->switchAccount(arg(args, 0).asText(), arg(args, 1).asText());
             return HostValue();
         }},
        {host::kMainActivityClass, "handleRelateResult", handleRelateResult},
        {host::kMainActivityClass, "userLogout",
         [](const HostArgs&) {
             // The same logout that PlatformModule gives to BattleScene as its handler, so a
             // change to it affects both ways in.
             ThirdPartySDKManager::getInstance()->logout();
             return HostValue();
         }},
        // Facebook.
        {host::kMainActivityClass, "returnFacebookFriends",
         [](const HostArgs& args) {
             FacebookController::getInstance()->setFacebookFriends(textList(arg(args, 0)));
             return HostValue();
         }},
        {host::kMainActivityClass, "handleShareFbResult",
         [](const HostArgs&) {
             // The host's arguments are not read: whatever it sends along, the controller is told
             // that the share is done.
             FacebookController::getInstance()->requestHandleWithState(FACEBOOK_STATE_SHARE_DONE);
             return HostValue();
         }},
        {host::kFacebookConnectPluginClass, "nativeCallback", [](const HostArgs&) { return HostValue(); }},
        // Games service.
        {host::kMainActivityClass, "restartGame",
         [](const HostArgs&) {
             // LoginCenter's own version of this call is empty, so its effect depends on the class
             // that getInstance creates.
             LoginCenter::getInstance()->restartGame();
             return HostValue();
         }},
        {host::kMainActivityClass, "startGameFromLogin",
         [](const HostArgs&) {
             LoginCenter::getInstance()->startGameFromLogin();
             return HostValue();
         }},
        {host::kMainActivityClass, "checkGame",
         [](const HostArgs&) {
             LoginCenter::getInstance()->checkGame();
             return HostValue();
         }},
        {host::kGamesServiceActivityClass, "getLocalPlayerID",
         [](const HostArgs&) { return HostValue(AccountManager::sharedAccountManager()->getLocalPlayerID()); }},
        {host::kGamesServiceActivityClass, "getPlayerID",
         [](const HostArgs&) { return HostValue(AccountManager::sharedAccountManager()->getPlayerID()); }},
        // Store.
        {host::kMainActivityClass, "handlePaymentResult",
         [](const HostArgs& args) {
             // The code is passed on to whichever manager is current; OrvixIABManager ignores it
             // and ends the purchase for any value.
             ShopManager::getInstance()->handlePaymentResult(arg(args, 0).asInt());
             return HostValue();
         }},
        {host::kBillingActivityClass, "getPriceListOk",
         [](const HostArgs&) {
             if (IABManager* billing = googlePlayStore("getPriceListOk")) billing->getPriceListOk();
             return HostValue();
         }},
        {host::kBillingActivityClass, "connectFailed",
         [](const HostArgs&) {
             if (IABManager* billing = googlePlayStore("connectFailed")) billing->connectFailed();
             return HostValue();
         }},
        {host::kBillingActivityClass, "getProductIDList",
         [](const HostArgs&) { return HostValue(IABManager::getProductIDList()); }},
        {host::kBillingActivityClass, "checkUnfinishPurchase",
         [](const HostArgs& args) {
             // The two texts are read only once a Google Play manager is found; without one the
             // host still gets its empty answer.
             if (IABManager* billing = googlePlayStore("checkUnfinishPurchase"))
                 billing->checkUnfinishPurchase(arg(args, 0).asText(), arg(args, 1).asText());
             return HostValue();
         }},
        // Reminders.
        {host::kEngineActivityClass, "scheduleNotify",
         [](const HostArgs&) {
             // Starts the same scheduling as the application's life cycle does through
             // PlatformLifeCycle, here at the host's request.
             LocalNotification::getInstance()->scheduleNotify();
             return HostValue();
         }},
    };
    return entries;
}

void PlatformNatives::registerAll() {
    host::NativeRegistry& natives = host::NativeRegistry::instance();
    // The table is static, so the names and functions handed over remain valid for the life of the
    // process.
    for (const Entry& entry : table()) natives.registerNative(entry.classPath, entry.method, entry.function);
}
