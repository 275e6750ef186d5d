/*
 * Runs a purchase as a cycle between idle and buying. buy leaves idle, tells the delegate and
 * hands the order to the host; handlePaymentResult goes back to idle and tells the delegate again.
 * While the state is not idle, a further buy is dropped. The order and the price texts take their
 * amounts from the same base class function, so they agree.
 */
#include "Platform/OrvixIABManager.h"

#include <cstdio>
#include <string>

#include "Core/AccountManager.h"
#include "Network/NetManager.h"
#include "Platform/PlatformHost.h"
#include "Platform/ShopPurchaseDelegate.h"
#include "Platform/ThirdPartySDKManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "host/HostClasses.h"

OrvixIABManager* OrvixIABManager::create() {
    auto* manager = new OrvixIABManager();
    if (!manager->init()) {
        manager->release();
        return nullptr;
    }
    // The reference from new passes to the autorelease pool, so a caller that keeps the manager
    // must retain it.
    manager->autorelease();
    return manager;
}

bool OrvixIABManager::init() {
    // The base init clears the delegate, so a delegate has to be set after init, not before.
    if (!ShopManager::init()) return false;
    _state = IAB_STATE_IDLE;
    return true;
}

void OrvixIABManager::buy(BuyType type) {
    if (_state != IAB_STATE_IDLE) return;
    if (_shopDelegate) _shopDelegate->startPurchase();
    // Set before the host call: a result arriving during startPayment would otherwise have its
    // idle state overwritten by this one.
    _state = IAB_STATE_BUYING;

    NetManager* net = NetManager::getInstance();
    const int server = net->getServerUID();
    const std::string product = getProductID(type);
    const float price = fectchPriceByBuyType(type);
    ENGINE_LOG("payment of %s for %.2f USD", product.c_str(), price);
    // The host owns the payment from here and reports its end once.
    PlatformHost::callStatic(
        host::kMainActivityClass, "startPayment", kPaymentSignature,
        {host::HostValue(std::to_string(server)), host::HostValue(net->getServerNameByServerID(server)),
         host::HostValue(ThirdPartySDKManager::getInstance()->getThirdPartyID()),
         host::HostValue(std::to_string(AccountManager::sharedAccountManager()->getPlayerID())),
         host::HostValue(PlayerManager::getInstance()->getPlayerName()), host::HostValue(product), host::HostValue(""),
         host::HostValue("USD"), host::HostValue(""), host::HostValue(price)});
}

engine::VariantList OrvixIABManager::getPriceList() {
    // The list is a member and keeps its entries between calls; without the clear a second call
    // would answer 14 texts instead of 7.
    _priceList.clear();
    for (int type = 0; type < kProductCount; ++type) {
        char text[32];
        std::snprintf(text, sizeof text, "$ %.2f", fectchPriceByBuyType(static_cast<BuyType>(type)));
        _priceList.emplace_back(std::string(text));
    }
    return _priceList;
}

void OrvixIABManager::handlePaymentResult(int) {
    _state = IAB_STATE_IDLE;
    if (_shopDelegate) _shopDelegate->stopPurchase();
}
