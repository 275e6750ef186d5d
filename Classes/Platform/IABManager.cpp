/*
 * Runs a purchase as a small state machine that managerCheck advances by one step per tick: buy
 * starts it, pollOrder waits for the host's result, sendReceipt passes the receipt to the server
 * and takeReply applies the answer. The receipt is written to the settings before it is sent and
 * cleared once the balances are set or the server calls it invalid, so a purchase cut short by a
 * restart is picked up again by init. The host can also enter the flow midway through
 * checkUnfinishPurchase.
 */
#include "Platform/IABManager.h"

#include <vector>

#include "Core/AccountManager.h"
#include "Core/Frame/SceneManager.h"
#include "Network/MsgCatalogue.h"
#include "Network/NetManager.h"
#include "Platform/PlatformHost.h"
#include "Platform/ShopPurchaseDelegate.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "host/HostClasses.h"

using engine::lookup;
using engine::VariantMap;

namespace {

// Makes two hops: the main activity's getter named by kBillingGetter supplies the billing object,
// and the method is then called on that object.
std::optional<host::HostValue> callBilling(const char* method, const char* signature, const host::HostArgs& args = {}) {
    return PlatformHost::callInstance(host::kMainActivityClass, IABManager::kBillingGetter, host::kBillingActivityClass,
                                      method, signature, args);
}

}  // namespace

// The result is autoreleased, so a caller that wants to keep it must retain it; a failed init
// releases the object at once and gives null.
IABManager* IABManager::create() {
    auto* manager = new IABManager();
    if (!manager->init()) {
        manager->release();
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

std::string IABManager::getProductIDList() {
    std::string list;
    for (int type = 0; type < kProductCount; ++type) {
        // The separator goes before each id except the first, so three ids a, b and c would give
        // "a|b|c" with none trailing.
        if (type > 0) list += "|";
        list += getProductID(static_cast<BuyType>(type));
    }
    return list;
}

bool IABManager::init() {
    if (!ShopManager::init()) return false;
    _priceListSize = 0;
    _productCount = kProductCount;
    // The idle state is set before the kept receipt is looked at, since the check below may raise
    // it to receipt-ready.
    _state = IAB_STATE_IDLE;
    requestInitProduct();
    _orderState = "N";
    AccountManager* settings = AccountManager::sharedAccountManager();
    _receipt = settings->getReceipt();
    _signature = settings->getSignature();
    // A purchase paid before a restart is still owed its diamonds.
    if (!_receipt.empty() && !_signature.empty()) {
        ENGINE_LOG("a purchase kept from an earlier run waits for the server's check");
        _state = IAB_STATE_RECEIPT_READY;
    }
    return true;
}

void IABManager::requestInitProduct() {
    std::vector<std::string> products;
    for (int type = 0; type < _productCount; ++type) products.push_back(getProductID(static_cast<BuyType>(type)));
    const bool ready = PlatformHost::flag(
        callBilling("requestInitProduct", "([Ljava/lang/String;)Z", {host::HostValue(std::move(products))}));
    // If the host is not ready the size is 0 and getPriceList stays empty until getPriceListOk
    // reports the prices.
    _priceListSize = ready ? kProductCount : 0;
}

void IABManager::buy(BuyType type) {
    // This also refuses a new purchase while an earlier receipt is still waiting to be sent or
    // checked, as buying again could replace that receipt.
    if (_state != IAB_STATE_IDLE) return;
    if (_shopDelegate) _shopDelegate->startPurchase();
    callBilling("buy", "(Ljava/lang/String;)V", {host::HostValue(getProductID(type))});
    _state = IAB_STATE_BUYING;
}

void IABManager::managerCheck(float) {
    switch (_state) {
        case IAB_STATE_BUYING:
            pollOrder();
            break;
        case IAB_STATE_RECEIPT_READY:
            sendReceipt();
            break;
        case IAB_STATE_VERIFYING:
            takeReply();
            break;
        default:
            break;
    }
}

void IABManager::pollOrder() {
    _orderState = PlatformHost::text(callBilling("getOrderState", "()Ljava/lang/String;"));
    ENGINE_LOG("order state %s", _orderState.c_str());
    if (_orderState == "C" || _orderState == "F") {
        endPurchase();
        return;
    }
    // Any other text, such as "N" or an empty answer, keeps the buying state, and the next tick
    // asks again.
    if (_orderState != "S") return;
    const std::string receipt =
        PlatformHost::text(PlatformHost::callMainActivity("getPurchaseData", "()Ljava/lang/String;"));
    const std::string signature =
        PlatformHost::text(PlatformHost::callMainActivity("getSignature", "()Ljava/lang/String;"));
    _state = IAB_STATE_RECEIPT_READY;
    // Saved before anything is sent: if the game stops between here and the server's answer, init
    // finds the pair and resumes.
    keepReceipt(receipt, signature);
    ENGINE_LOG("purchase received; the server checks it next");
}

// Only to a logged-in game: a receipt sent during the start-up would be lost
// with the connection's reset.
void IABManager::sendReceipt() {
    if (_receipt.empty()) return;
    NetManager* net = NetManager::getInstance();
    if (!net->isNotifyTimerOn()) return;
    VariantMap body;
    body["checkcodeandroid"] = _receipt;
    body["signature"] = _signature;
    // A send that does not return 1 leaves the state as it is, so the next tick tries again with
    // the same receipt.
    if (net->sendMessage(MSG_PURCHASE_CHECK, body) != 1) return;
    ENGINE_LOG("purchase check sent");
    _state = IAB_STATE_VERIFYING;
}

void IABManager::takeReply() {
    NetManager* net = NetManager::getInstance();
    if (!net->isNotifyTimerOn()) {
        // Back to the start-up: the answer went with the connection; the
        // kept receipt goes again after the next login.
        _state = IAB_STATE_RECEIPT_READY;
        return;
    }
    // With no answer yet the state stays at verifying and the next tick looks again.
    if (net->newMessage(MSG_PURCHASE_CHECK) != 1 || net->receieveMessage(MSG_PURCHASE_CHECK) != 1) return;
    const VariantMap body = net->getReceieveBody();
    const int number = lookup(body, "errno").asInt();
    if (number != 0) {
        ENGINE_WARN("the server refused the purchase: errno %d", number);
        // Only a purchase the server calls invalid is given up; any other
        // failure keeps it for the next check.
        if (number == R_PURCHASE_INVALID) keepReceipt(std::string(), std::string());
        endPurchase();
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, number);
        return;
    }
    // All four values are checked before the first is applied, so an incomplete answer changes no
    // balance. The receipt stays in the settings, where init finds it at a later start.
    static const char* const kBalances[] = {"jewel", "vipday", "vipexp", "firstpurchaseflags"};
    for (const char* key : kBalances) {
        if (body.count(key)) continue;
        ENGINE_WARN("purchase check answered without %s; the purchase stays kept", key);
        endPurchase();
        return;
    }
    PlayerManager* player = PlayerManager::getInstance();
    player->setDiamond(lookup(body, "jewel").asInt());
    player->setVipDay(lookup(body, "vipday").asInt());
    player->setVipExp(lookup(body, "vipexp").asInt());
    player->setFirstPurchase(lookup(body, "firstpurchaseflags").asInt());
    // The receipt is dropped only after the player's values are set, because it is the sole record
    // that the purchase is still owed.
    keepReceipt(std::string(), std::string());
    if (!player->didPurchase()) player->setPurchased();
    endPurchase();
    _shopDirty = true;
    SceneManager::getInstance()->updateNavigatorState();
    _orderState = "N";
    ENGINE_LOG("purchase credited");
}

void IABManager::keepReceipt(const std::string& receipt, const std::string& signature) {
    _receipt = receipt;
    _signature = signature;
    AccountManager* settings = AccountManager::sharedAccountManager();
    settings->setReceipt(receipt);
    settings->setSignature(signature);
    settings->saveData();
}

// Shared ending for cancelled, failed, refused and credited purchases. It does not touch the
// receipt, so callers decide beforehand whether to clear it.
void IABManager::endPurchase() {
    _state = IAB_STATE_IDLE;
    if (_shopDelegate) _shopDelegate->stopPurchase();
}

engine::VariantList IABManager::getPriceList() {
    _priceList.clear();
    // setPriceListSize accepts any number, so the loop is also capped at kProductCount; a size of
    // 3 asks for tiers 0 to 2, and 0 asks for none.
    for (int type = 0; type < _priceListSize && type < kProductCount; ++type)
        _priceList.emplace_back(
            PlatformHost::text(callBilling("getPrice", "(Ljava/lang/String;)Ljava/lang/String;",
                                           {host::HostValue(getProductID(static_cast<BuyType>(type)))})));
    return _priceList;
}

void IABManager::getPriceListOk() {
    // Set before the delegate is told, so that a getPriceList call made from reSetPrice already
    // sees the full list.
    _priceListSize = kProductCount;
    if (!_shopDelegate) return;
    _shopDelegate->reSetPrice();
    _shopDelegate->stopPurchase();
}

void IABManager::connectFailed() {
    // Empties the price list for the delegate's refresh; the purchase state and any kept receipt
    // are left alone.
    _priceListSize = 0;
    if (!_shopDelegate) return;
    _shopDelegate->reSetPrice();
    _shopDelegate->stopPurchase();
}

void IABManager::checkUnfinishPurchase(const std::string& data, const std::string& signature) {
    // Returning before keepReceipt matters, since empty data would overwrite a receipt that is
    // already kept.
    if (data.empty()) {
        ENGINE_WARN("an unfinished purchase without its data is ignored");
        return;
    }
    keepReceipt(data, signature);
    _state = IAB_STATE_RECEIPT_READY;
    ENGINE_LOG("an unfinished purchase waits for the server's check");
}

void IABManager::restartIABSetup() { PlatformHost::callMainActivity("reConnectGoogleIAB", "()V"); }
