/*
 * Credits the goods of a finished draw to the player, lays out an icon for what was credited and
 * offers the same draw again. setupWithScene runs in two passes over the goods, crediting in the
 * first and building icons in the second, then lets setupSummonState choose the repeat button and
 * price from _kind and _resultCount. A repeat goes from summonPress through the network to
 * messageReceieved, which updates the balances and hands the new goods to the hub uncredited.
 * Presses, holds and buttons do nothing unless the net state is idle.
 */
#include "UIScene/Collection/SummonResultLayer.h"

#include <algorithm>

#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/WareHouseItemAnimal.h"
#include "Core/Widgets/WareHouseItemEquip.h"
#include "Core/Widgets/WareHouseItemMaterial.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "PlayerManager/AnimalEntry.h"
#include "PlayerManager/ItemType.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "UIScene/Collection/SummonLayerBase.h"
#include "UIScene/HubNavigator.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

namespace {

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The payload's element, when it holds that many.
bool element(const engine::Variant& payload, std::size_t index, int* value) {
    // On a miss *value keeps what the caller put there: creditGood's second stays 0 for a
    // one-value payload, and a missing unique id stays -1.
    if (!payload.isList() || payload.size() <= index) return false;
    *value = payload.at(index).asInt();
    return true;
}

// The least number of values creditGood needs for a type. 0 marks a type that is not credited, so
// a new creditable type needs an entry here as well as a case in creditGood; without it the good
// is turned away before the switch.
std::size_t payloadLength(int type) {
    switch (type) {
        case ITEM_TYPE_ANIMAL:
            return static_cast<std::size_t>(AnimalEntry::kDescLength);
        case ITEM_TYPE_EQUIPMENT:
        case ITEM_TYPE_MATERIAL:
            return 2;
        case ITEM_TYPE_RAID_CARD:
        case ITEM_TYPE_FEAT:
        case ITEM_TYPE_RAGE_FRUIT:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

SummonResultLayer* SummonResultLayer::create() { return engine::createAndInit<SummonResultLayer>(); }

engine::Node* SummonResultLayer::getIcon(int index) const {
    // The sign is tested before the cast, since -1 as a size_t would become a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= _icons.size()) return nullptr;
    return _icons[static_cast<std::size_t>(index)];
}

bool SummonResultLayer::creditGood(int type, const engine::Variant& payload, int* listID, int* uniqueID) {
    *listID = -1;
    *uniqueID = -1;
    const std::size_t needed = payloadLength(type);
    // A type that is not credited leaves quietly here; the warning below is kept for known types
    // whose payload is too short.
    if (needed == 0) return false;
    if (!payload.isList() || payload.size() < needed) {
        ENGINE_WARN("summon result: a good of type %d with %zu values skipped", type,
                    payload.isList() ? payload.size() : std::size_t{0});
        return false;
    }
    PlayerManager* player = PlayerManager::getInstance();
    int first = 0;
    int second = 0;
    element(payload, 0, &first);
    element(payload, 1, &second);
    switch (type) {
        case ITEM_TYPE_ANIMAL:
            *listID = player->addAnimalByAnimalDesc(payload.asList());
            element(payload, AnimalEntry::DESC_UNIQUE_ID, uniqueID);
            return *listID >= 0;
        // The payload is [unique id, equipment id] while the player's method takes the equipment
        // id first, hence the swapped arguments. A payload of [501, 12] adds equipment 12 under
        // unique id 501.
        case ITEM_TYPE_EQUIPMENT:
            *uniqueID = first;
            *listID = player->addEquipmentByEquipID(second, first);
            return true;
        case ITEM_TYPE_MATERIAL:
            // The payload is [material id, count]. The list index is asked for after the add, when
            // a material the player did not own before has its entry.
            player->addMaterialByMatID(first, second);
            *listID = player->getMaterialListIDByMaterialID(first);
            return true;
        case ITEM_TYPE_RAID_CARD:
            player->addRaidCard(first);
            return true;
        case ITEM_TYPE_FEAT:
            player->addFeat(first);
            return true;
        case ITEM_TYPE_RAGE_FRUIT:
            player->rageFruitCount += first;
            return true;
        default:
            return false;
    }
}

// Meant to run once per page: each call credits the goods again and adds another set of icons.
void SummonResultLayer::setupWithScene(HubScene* scene, const engine::VariantList& types,
                                       const engine::VariantList& goods, int kind) {
    UILayerNet::setupWithScene(scene);
    _kind = kind;
    // The count comes from the types, not the goods. With 10 types and 8 goods the page plays
    // "arrange_10", credits 8 goods and leaves the last two entries of _icons null.
    _resultCount = static_cast<int>(types.size());
    widgets::runTimeline(this, "arrange_" + std::to_string(_resultCount));
    if (goods.size() < types.size())
        ENGINE_WARN("summon result: %zu types but %zu goods; the rest is skipped", types.size(), goods.size());
    auto* hub = dynamic_cast<UIScene*>(scene);
    PlayerManager* player = PlayerManager::getInstance();

    // Credit everything first: a new entry may move earlier entries of its
    // list, so list indexes are read back by unique id afterwards.
    std::vector<Credited> credited;
    const std::size_t shown = std::min(types.size(), goods.size());
    for (std::size_t i = 0; i < shown; ++i) {
        Credited good{types[i].asInt(), -1, -1, 0};
        // Type -1 marks a good that was not credited, so the second pass builds no icon for it.
        // The entry is still stored, which keeps index i the same for the good, its marker and its
        // slot in _icons.
        if (!creditGood(good.type, goods[i], &good.listID, &good.uniqueID)) good.type = -1;
        // The number to show sits at a different place by type: second value for a material, first
        // for raid cards, feats and rage fruit. Animals and equipment keep a count of 0, which
        // their icons do not use.
        if (good.type == ITEM_TYPE_MATERIAL) element(goods[i], 1, &good.count);
        if (good.type == ITEM_TYPE_RAID_CARD || good.type == ITEM_TYPE_FEAT || good.type == ITEM_TYPE_RAGE_FRUIT)
            element(goods[i], 0, &good.count);
        if (good.type == ITEM_TYPE_FEAT && hub) hub->updateNavigatorState();
        credited.push_back(good);
    }
    // Sized before the icons are built, so _icons[i] is in range for each credited good: there are
    // never more of those than types.
    _icons.assign(static_cast<std::size_t>(_resultCount), nullptr);
    for (std::size_t i = 0; i < credited.size(); ++i) {
        Credited& good = credited[i];
        if (good.type == ITEM_TYPE_ANIMAL) good.listID = player->getAnimalListIDByUniqueID(good.uniqueID);
        if (good.type == ITEM_TYPE_EQUIPMENT) good.listID = player->getEquipmentListIDByUniqueID(good.uniqueID);
        engine::Node* icon = good.type < 0 ? nullptr : buildIcon(good);
        // The good stays credited when its icon's layout can't be loaded; just its position on the
        // page is left empty.
        if (!icon) continue;
        if (engine::Node* marker = getChildByTag(static_cast<int>(i)))
            icon->setPosition(marker->getPosition());
        else
            ENGINE_WARN("summon result: no position marker %zu", i);
        addChild(icon, kIconZ);
        _icons[i] = icon;
    }

    // Both refreshes come after the crediting loop, so they work on the player's lists with the
    // new goods already in them.
    player->refreshReformableAnimalArray();
    if (hub)
        if (auto* navigator = dynamic_cast<HubNavigator*>(hub->getNavLayer())) navigator->checkNewIcon();
    setupSummonState();
    TutorialTriggers::raise(TutorialEvent::SummonResultSetUp);
}

// Builds the cell for one credited good, or returns null when the layout's root is not of the
// expected class. setupWithScene filters out type -1 beforehand, so the default branch sees raid
// cards, feats and rage fruit.
engine::Node* SummonResultLayer::buildIcon(const Credited& good) {
    auto pressable = [this](IconTouchItem* item, int tag) {
        // The tag carries the list index, which openDetail reads back on a press. It is set before
        // setupItemStatus, which is given no index of its own.
        item->setTag(tag);
        item->setPressDelegate(this);
        item->setHoldDelegate(this);
    };
    switch (good.type) {
        case ITEM_TYPE_ANIMAL: {
            auto* cell =
                dynamic_cast<WareHouseItemAnimal*>(LayoutManager::readNodeGraph("Elm_AnimalSummonIcon.uilx", nullptr));
            if (!cell) return nullptr;
            pressable(cell, good.listID);
            cell->setupItemStatus();
            return cell;
        }
        case ITEM_TYPE_EQUIPMENT: {
            auto* cell =
                dynamic_cast<WareHouseItemEquip*>(LayoutManager::readNodeGraph("Elm_WareHouseItemEquip.uilx", nullptr));
            if (!cell) return nullptr;
            pressable(cell, good.listID);
            cell->setupItemStatus();
            return cell;
        }
        case ITEM_TYPE_MATERIAL: {
            auto* cell = dynamic_cast<WareHouseItemMaterial*>(
                LayoutManager::readNodeGraph("Elm_WareHouseItemMaterial.uilx", nullptr));
            if (!cell) return nullptr;
            pressable(cell, good.listID);
            cell->setupItemStatusWithListID(good.listID, good.count);
            return cell;
        }
        default: {
            auto* stack = dynamic_cast<StackMaterialIconItem*>(
                LayoutManager::readNodeGraph("Elm_StackMaterialIconItem.uilx", nullptr));
            if (!stack) return nullptr;
            // These stacks get no press or hold delegate, so touching them opens no details. Raid
            // cards and the other two use different number displays of the same widget.
            if (good.type == ITEM_TYPE_RAID_CARD) {
                stack->setupWithRaidCard();
                stack->setStackDisplayNum(good.count);
            } else {
                if (good.type == ITEM_TYPE_FEAT)
                    stack->setupWithFeat();
                else
                    stack->setupWithRageFruit();
                stack->setStackBigNum(good.count);
            }
            return stack;
        }
    }
}

void SummonResultLayer::setupSummonState() {
    // Relies on the order of the kinds: those below SUMMON_KIND_VIP can be repeated. A new kind
    // has to be numbered on the right side of it.
    const bool repeatable = _kind < SUMMON_KIND_VIP;
    engine::Node* menu = getChildByTag(kMenuTag);
    // A button shows for exactly 1 or exactly 10 results, so at most one of the two is visible.
    show(menu ? menu->getChildByTag(kRepeatSingleItem) : nullptr, repeatable && _resultCount == 1);
    show(menu ? menu->getChildByTag(kRepeatTenItem) : nullptr, repeatable && _resultCount == 10);
    show(getChildByTag(kPriceTag), repeatable);
    show(getChildByTag(kGoldMarkTag), _kind == SUMMON_KIND_GOLD);
    show(getChildByTag(kDiamondMarkTag), _kind == SUMMON_KIND_DIAMOND);
    if (!repeatable) {
        _repeatPrice = 0;
    } else {
        const SummonLayerBase::PaidKeys& keys =
            _kind == SUMMON_KIND_GOLD ? SummonLayerBase::kGoldKeys : SummonLayerBase::kDiamondKeys;
        // Price and draw type are picked by the same test, so the amount shown and checked belongs
        // to the draw that is sent. Ten gold results, for example, take tenPrice and tenType of
        // the gold keys.
        const bool ten = _resultCount == 10;
        _repeatPrice = SummonLayerBase::constant(ten ? keys.tenPrice : keys.singlePrice);
        _repeatDrawType = SummonLayerBase::constant(ten ? keys.tenType : keys.singleType);
    }
    LabelText::set(getChildByTag(kPriceTag), std::to_string(_repeatPrice));
}

void SummonResultLayer::summonPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    PlayerManager* player = PlayerManager::getInstance();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    // The balance is checked before sending. Exactly the price is enough: 300 gold against a price
    // of 300 goes through, 299 opens the exchange dialog and sends nothing.
    if (_kind == SUMMON_KIND_GOLD && player->getPlayerGold() < _repeatPrice) {
        if (hub) hub->showGoldExchangeDialog(false);
        return;
    }
    if (_kind == SUMMON_KIND_DIAMOND && player->getPlayerDiamond() < _repeatPrice) {
        if (hub) hub->showDiamondAlertDialog();
        return;
    }
    sendNetMessage(MSG_SUMMON, engine::VariantMap{{"type", _repeatDrawType}});
}

void SummonResultLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap body = net->getReceieveBody();
    auto error = body.find("errno");
    // An "errno" entry of whatever value ends the handling here, before the net state is set back
    // to idle and before the balances change.
    if (error != body.end()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return;
    }
    setNetState(NET_LAYER_IDLE);
    if (net->getReceievePara() != MSG_SUMMON) return;
    // Gives an empty list when the key is missing or holds something else, so the hub gets a list
    // in either case.
    auto list = [&body](const char* key) {
        auto it = body.find(key);
        return it != body.end() && it->second.isList() ? it->second.asList() : engine::VariantList{};
    };
    PlayerManager* player = PlayerManager::getInstance();
    auto jewel = body.find("jewel");
    // The reply carries new totals, not differences, so they replace the balances. This is done
    // before the hub is looked up, so the balances are right even when the page has no hub.
    if (jewel != body.end() && jewel->second.isNumber()) player->setDiamond(jewel->second.asInt());
    auto gold = body.find("gold");
    if (gold != body.end() && gold->second.isNumber()) player->setGold(gold->second.asInt());
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    hub->showSummonEffectLayerByItemTypeList(list("typelist"), list("goodslist"), _kind, _repeatDrawType);
    hub->updateNavigatorState();
}

void SummonResultLayer::leave() {
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    // Holds a reference while the hub changes pages: the hub owns this page and may release it
    // inside the call, with this method still running.
    engine::RefPtr<SummonResultLayer> keep(this);
    PlayerManager* player = PlayerManager::getInstance();
    // A full animal list leads to the alert instead of another draw: 50 of 50 shows it, 49 of 50
    // returns to the summon page of the same kind.
    if (player->getAnimalCount() >= player->getMaxAnimalCount())
        hub->showAnimalFullAlert(true);
    else
        hub->showSummonLayer(_kind);
}

void SummonResultLayer::okPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    leave();
}

void SummonResultLayer::backPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    leave();
}

void SummonResultLayer::openDetail(IconTouchItem* item) {
    if (!item || getNetState() != NET_LAYER_IDLE) return;
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    const int listID = item->getTag();
    // The cell's class decides how its tag is read, as an index into the animal, equipment or
    // material list.
    if (dynamic_cast<WareHouseItemAnimal*>(item))
        hub->showAnimalDetailDialogByListID(listID, 0);
    else if (dynamic_cast<WareHouseItemEquip*>(item))
        hub->showEquipDetailDialogByEquipListID(listID, -1);
    else if (dynamic_cast<WareHouseItemMaterial*>(item))
        hub->showMaterialDetailDialog(listID, false);
}

void SummonResultLayer::itemPressed(IconTouchItem* item) { openDetail(item); }
void SummonResultLayer::itemHold(IconTouchItem* item) { openDetail(item); }

// Binds the button names used by the layout to this page's methods. The names must match exactly,
// and an unknown name or another target gets an empty handler. The handlers hold a plain this, so
// they must not outlive the page.
engine::MenuHandler SummonResultLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    if (name == "backPress") return [this](engine::Ref* sender) { backPress(sender); };
    if (name == "summonPress") return [this](engine::Ref* sender) { summonPress(sender); };
    return {};
}
