#pragma once
// One goods tile of a market: locked (the VIP level it needs, child 3, and
// the privilege button), sold out (the goods icon only) or for sale (the
// goods icon and the price, child 4, red while the balance does not cover
// it). The tile's tag is its purchase index. Timelines "arrange_lock",
// "arrange_sell_out", "arrange_gold", "arrange_diamond", "arrange_rift".
//
// Ownership: built from "Elm_MarketItem.uilx" into the market's grid; the
// market page is not owned (it owns the grid). Main thread only.

#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Sprite.h"

class MarketBaseLayer;

class MarketItem : public engine::Sprite, public engine::LayoutSelectorResolver {
public:
    enum ChildTag { kIconHolder = 0, kVipLabel = 3, kPriceLabel = 4 };
    // Goods row: id, kind, count, VIP level needed, cost kind, cost.
    enum RowField { kGoodsId = 0, kGoodsKind = 1, kGoodsCount = 2, kVipNeed = 3, kCostKind = 4, kCost = 5 };
    static constexpr std::size_t kRowLength = 6;

    static MarketItem* create();

    virtual int getItemCost() const { return _itemCost; }
    virtual void setItemCost(int cost) { _itemCost = cost; }
    virtual int getItemCostType() const { return _itemCostType; }
    virtual void setItemCostType(int kind) { _itemCostType = kind; }

    // For sale, or locked when the VIP level is below the row's need.
    void setupWithMarketLayer(MarketBaseLayer* market, const engine::VariantList& row, int vipLevel);
    void setupSellOutWithMarketLayer(MarketBaseLayer* market, const engine::VariantList& row);
    // Shows the tile sold out at once (a purchase sent).
    void showSellOut();
    // The goods icon made for a kind, added to child 0 and tagged with the
    // goods id; none for kinds other than animals, equipment, materials and
    // rage fruit.
    void generateItemIconWithItemType(int kind, int goodsId, int count);

    void buyPress(engine::Ref* sender);
    void privilegePress(engine::Ref* sender);

    void onEnter() override;
    void onExit() override;
    // The red price.
    void update(float dt) override;

    MarketBaseLayer* getMarketLayer() const { return _market; }

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    MarketBaseLayer* _market = nullptr;
    int _itemCost = 0;
    int _itemCostType = 0;
    engine::Color3B _priceColor{255, 255, 255};
};
