/*
 * Fills the tier rows from the constants, the player's state and the price list, and routes the
 * tier buttons to the store's own handlers. setupWithShopLayer must run before a press can have an
 * effect, as it sets the store pointer; reSetPrice rewrites the price labels alone.
 */
#include "UIScene/Economy/PurchaseItem.h"

#include <string>

#include "Core/DataManager.h"
#include "Core/LabelText.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Platform/ShopManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Economy/ShopLayer.h"
#include "engine/base/Log.h"

namespace {

// The yen sign in UTF-8, two bytes long; reSetPrice replaces exactly that many.
constexpr const char* kYen = "\xC2\xA5";

std::string gainKey(int tier) { return engine::formatText("MB_STORE_BUYDIAMOND_%d_GAIN_DIAMOND", tier + 1); }

}  // namespace

PurchaseItem* PurchaseItem::create() { return engine::createAndInit<PurchaseItem>(); }

engine::MenuHandler PurchaseItem::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    using Press = void (ShopLayer::*)(engine::Ref*);
    static const std::pair<const char*, Press> kPresses[] = {
        {"tire1Press", &ShopLayer::tire1Press}, {"tire2Press", &ShopLayer::tire2Press},
        {"tire3Press", &ShopLayer::tire3Press}, {"tire4Press", &ShopLayer::tire4Press},
        {"tire5Press", &ShopLayer::tire5Press}, {"tire6Press", &ShopLayer::tire6Press},
        {"tire7Press", &ShopLayer::tire7Press},
    };
    // The handler copies the member pointer but reads _shop at press time, so buttons may be bound
    // before the store is set. Until then a press does nothing.
    for (const auto& binding : kPresses)
        if (name == binding.first)
            return [this, press = binding.second](engine::Ref* sender) {
                // Read before the press, which may replace the page and this row with it.
                ShopLayer* shop = _shop;
                if (shop) (shop->*press)(sender);
            };
    return {};
}

void PurchaseItem::setupWithShopLayer(ShopLayer* shop) {
    _shop = shop;
    DataManager* data = DataManager::getInstance();
    PlayerManager* player = PlayerManager::getInstance();
    // The seventh tier has no key of this kind; its label, child 6, takes the monthly amount
    // below.
    for (int tier = 0; tier < 6; ++tier)
        LabelText::set(getChildByTag(tier), std::to_string(data->getConstantParam(gainKey(tier)).asInt()));
    LabelText::set(getChildByTag(kMonthlyDiamonds),
                   std::to_string(data->getConstantParam("MB_STORE_MOONTHLY_GIFT_DIAMOND").asInt()));

    const int flags = player->getFirstPurchase();
    const bool verify = player->getIsVerify();
    // One bit per tier: flags 5 (binary 101) show the "after" mark on tiers 0 and 2 and the
    // "before" mark on the others. Both are hidden first, so a verify player sees neither.
    for (int tier = 0; tier < kTiers; ++tier) {
        engine::Node* before = getChildByTag(kMarkBefore + tier);
        engine::Node* after = getChildByTag(kMarkAfter + tier);
        if (before) before->setVisible(false);
        if (after) after->setVisible(false);
        if (verify) continue;
        engine::Node* shown = (flags & (1 << tier)) ? after : before;
        if (shown) shown->setVisible(true);
    }

    const engine::VariantList prices = ShopManager::getInstance()->getPriceList();
    // Prices fill the children backwards: the first goes to child 16, the seventh to child 10.
    // Further entries are ignored, and a short list leaves the remaining labels as they were.
    for (std::size_t k = 0; k < prices.size() && k < kTiers; ++k)
        LabelText::set(getChildByTag(kLastPrice - static_cast<int>(k)), prices[k].asString());

    const int days = player->getVipDays();
    if (days < 1) {
        widgets::runTimeline(this, "arrange_normal");
        return;
    }
    // 1 to 3 days left run "arrange_moon_buy", 4 or more "arrange_moon".
    widgets::runTimeline(this, days <= 3 ? "arrange_moon_buy" : "arrange_moon");
    LabelText::set(getChildByTag(kCardDays), std::to_string(days));
}

void PurchaseItem::reSetPrice() {
    const engine::VariantList prices = ShopManager::getInstance()->getPriceList();
    for (std::size_t k = 0; k < prices.size() && k < kTiers; ++k) {
        std::string text = prices[k].asString();
        // Replaces the first sign found; a price without one is shown unchanged.
        if (const std::size_t at = text.find(kYen); at != std::string::npos) text.replace(at, 2, "Y");
        LabelText::set(getChildByTag(kLastPrice - static_cast<int>(k)), text);
    }
}
