/*
 * Turns one goods row into a tile and keeps its price colour in step with the player's balance.
 * One of the two setup methods has to run first: it stores the market page, starts the timeline of
 * the tile's state and, unless the tile is locked, builds the goods icon. The cost and cost kind
 * stored there are what update compares with the balance on each frame. Presses are not handled
 * here but passed on to the market page.
 */
#include "UIScene/Economy/MarketItem.h"

#include <algorithm>

#include "Core/Frame/LayoutManager.h"
#include "Core/LabelText.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/WareHouseItemAnimal.h"
#include "Core/Widgets/WareHouseItemEquip.h"
#include "Core/Widgets/WareHouseItemMaterial.h"
#include "Core/Widgets/WareHouseScroll.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/ItemType.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Economy/MarketBaseLayer.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

namespace {

constexpr engine::Color3B kShortRed{255, 0, 0};

// A column past the end of the row reads as 0 instead of going out of range, so a row of four
// numbers gives cost kind 0 and cost 0.
int field(const engine::VariantList& row, MarketItem::RowField at) {
    const auto index = static_cast<std::size_t>(at);
    return index < row.size() ? row[index].asInt() : 0;
}

}  // namespace

MarketItem* MarketItem::create() { return engine::createAndInit<MarketItem>(); }

engine::MenuHandler MarketItem::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "buyPress") return [this](engine::Ref* sender) { buyPress(sender); };
    if (name == "privilegePress") return [this](engine::Ref* sender) { privilegePress(sender); };
    return {};
}

void MarketItem::setupWithMarketLayer(MarketBaseLayer* market, const engine::VariantList& row, int vipLevel) {
    _market = market;
    const int need = field(row, kVipNeed);
    // A locked tile returns before the cost, icon and price are set, so a fresh one keeps cost 0
    // and has no icon. With a need of 2, level 1 is locked and level 2 is for sale.
    if (vipLevel < need) {
        widgets::runTimeline(this, "arrange_lock");
        LabelText::set(getChildByTag(kVipLabel), engine::formatText("VIP %d", vipLevel + 1));
        return;
    }
    _itemCostType = field(row, kCostKind);
    _itemCost = field(row, kCost);
    // Every cost kind other than rift coin and diamond gets the gold look, even one that update
    // does not know.
    const char* state = _itemCostType == ITEM_TYPE_RIFT_COIN ? "arrange_rift"
                        : _itemCostType == ITEM_TYPE_DIAMOND ? "arrange_diamond"
                                                             : "arrange_gold";
    widgets::runTimeline(this, state);
    generateItemIconWithItemType(field(row, kGoodsKind), field(row, kGoodsId), field(row, kGoodsCount));
    if (engine::Node* price = getChildByTag(kPriceLabel)) {
        LabelText::set(price, std::to_string(_itemCost));
        // The layout's own colour has to be kept before update first tints the label, because it
        // is what the price returns to once the balance covers it.
        _priceColor = price->getColor();
    }
}

// Neither the VIP need nor the cost is read for a sold-out row, so the goods icon shows at any VIP
// level.
void MarketItem::setupSellOutWithMarketLayer(MarketBaseLayer* market, const engine::VariantList& row) {
    _market = market;
    showSellOut();
    generateItemIconWithItemType(field(row, kGoodsKind), field(row, kGoodsId), field(row, kGoodsCount));
}

void MarketItem::showSellOut() { widgets::runTimeline(this, "arrange_sell_out"); }

// Each case sets icon, and also pressable when the icon can take press and hold delegates. The
// setup methods store the market page before calling this, since the delegates come from it.
void MarketItem::generateItemIconWithItemType(int kind, int goodsId, int count) {
    engine::Node* holder = getChildByTag(kIconHolder);
    if (!holder) return;
    engine::Node* icon = nullptr;
    IconTouchItem* pressable = nullptr;
    switch (kind) {
        case ITEM_TYPE_ANIMAL:
            // A layout that is missing or has another root type fails the cast and leaves icon
            // null, which ends in the warning below.
            if (auto* animal = dynamic_cast<WareHouseItemAnimal*>(
                    LayoutManager::readNodeGraph("Elm_WareHouseItemAnimal.uilx", nullptr))) {
                animal->setupItemStatusWithAnimalID(goodsId);
                icon = pressable = animal;
            }
            break;
        case ITEM_TYPE_EQUIPMENT:
            if (auto* equip = dynamic_cast<WareHouseItemEquip*>(
                    LayoutManager::readNodeGraph("Elm_WareHouseItemEquip.uilx", nullptr))) {
                equip->setupItemStatusWithEquipID(goodsId);
                icon = pressable = equip;
            }
            break;
        case ITEM_TYPE_MATERIAL:
            if (auto* material = dynamic_cast<WareHouseItemMaterial*>(
                    LayoutManager::readNodeGraph("Elm_WareHouseItemMaterial.uilx", nullptr))) {
                material->SetupItemStatusWithMaterialID(goodsId);
                if (StackMaterialIconItem* stack = material->getIconItem()) {
                    stack->setStackNum(count);
                    stack->setStackDisplayNum(count);
                }
                icon = pressable = material;
            }
            break;
        case ITEM_TYPE_RAGE_FRUIT:
            if (auto* fruit = dynamic_cast<StackMaterialIconItem*>(
                    LayoutManager::readNodeGraph("Elm_StackMaterialIconItem.uilx", nullptr))) {
                fruit->setupWithRageFruit();
                fruit->setStackNum(count);
                fruit->setStackDisplayNum(count);
                // The fruit leaves pressable null, so it gets no press, hold or container
                // delegate.
                icon = fruit;
            }
            break;
        default:
            // An unsupported kind leaves the tile without an icon and, unlike a failed layout,
            // logs nothing.
            return;
    }
    if (!icon) {
        ENGINE_WARN("market: no icon for goods %d of kind %d", goodsId, kind);
        return;
    }
    if (pressable && _market) {
        pressable->setPressDelegate(_market);
        pressable->setHoldDelegate(_market);
        pressable->setContainerDelegate(_market->getGrid());
    }
    // The goods id can be any number; under the holder it cannot clash with the tile's own child
    // tags, as goods 4 would with the price label.
    icon->setTag(goodsId);
    holder->addChild(icon);
}

void MarketItem::buyPress(engine::Ref*) {
    if (_market) _market->marketItemPress(this);
}

void MarketItem::privilegePress(engine::Ref*) {
    if (_market) _market->privilegePress(nullptr);
}

void MarketItem::onEnter() {
    engine::Sprite::onEnter();
    scheduleUpdate();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // The listener claims each touch but does not swallow it, so the listeners behind the tile
    // still receive it.
    listener->setSwallowTouches(false);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Takes back the update schedule and the listener of onEnter, so a tile that enters the scene
// again does not gather a second listener.
void MarketItem::onExit() {
    engine::Sprite::onExit();
    unscheduleAllCallbacks();
    getEventDispatcher()->removeEventListenersForTarget(this);
}

void MarketItem::update(float) {
    engine::Node* price = getChildByTag(kPriceLabel);
    if (!price || !price->isVisible()) return;
    PlayerManager* player = PlayerManager::getInstance();
    const int balance = _itemCostType == ITEM_TYPE_RIFT_COIN ? player->getPlayerRiftCoin()
                        : _itemCostType == ITEM_TYPE_DIAMOND ? player->getPlayerDiamond()
                        : _itemCostType == ITEM_TYPE_GOLD    ? player->getPlayerGold()
                                                             : 0;
    // A balance equal to the cost is enough: for a cost of 100, 100 keeps the normal colour and 99
    // turns red. An unknown cost kind counts as balance 0, so any positive cost shows red.
    price->setColor(balance >= _itemCost ? _priceColor : kShortRed);
}
