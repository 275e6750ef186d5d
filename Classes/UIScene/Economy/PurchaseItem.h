#pragma once
// The store's tier rows: the diamonds of each tier, its price from the store
// manager, its first-purchase mark and the monthly card's days. The tier
// buttons forward to the store.
//
// Children by tag: 0-5 diamonds of tiers 0-5, 6 the monthly card's diamonds
// (absent without a monthly card), 10-16 prices (tier i on 16 - i), 20-26
// the marks shown before a tier's first purchase, 30-36 after it, 90 the
// days left on the card. Timelines "arrange_normal", "arrange_moon",
// "arrange_moon_buy". Missing children are skipped.
//
// Ownership: built from "Elm_ShopItem.uilx" or "Elm_ShopItemNoMonthCard.uilx"
// as the container of the store's scroll view; the store is not owned (it
// outlives its rows). Main thread only.

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

class ShopLayer;

class PurchaseItem : public engine::Layer, public engine::LayoutSelectorResolver {
public:
    enum ChildTag { kMonthlyDiamonds = 6, kLastPrice = 16, kMarkBefore = 20, kMarkAfter = 30, kCardDays = 90 };
    static constexpr int kTiers = 7;

    static PurchaseItem* create();

    void setupWithShopLayer(ShopLayer* shop);
    // The prices again, the yen sign written as "Y" (fonts without it).
    void reSetPrice();
    ShopLayer* getShopLayer() const { return _shop; }

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    ShopLayer* _shop = nullptr;
};
