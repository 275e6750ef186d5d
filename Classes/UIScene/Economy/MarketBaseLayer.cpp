/*
 * Lists a market's goods in a scrolling grid, tracks which are sold out and handles buying them. A
 * list reply stores the rows in PlayerManager, fills the sold-out indices and builds the tiles
 * from both. A tile's tag is its row index, which links the tile to the sold-out list and is sent
 * as the id of a purchase. The scroll bar and the grid share one percentage: a drag sets it for
 * both, and each frame the thumb follows the grid.
 */
#include "UIScene/Economy/MarketBaseLayer.h"

#include <algorithm>

#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WareHouseItemMaterial.h"
#include "Core/Widgets/WareHouseScroll.h"
#include "Network/NetManager.h"
#include "PlayerManager/ItemType.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "UIScene/BattleGroup/ReplyFields.h"
#include "UIScene/Economy/MarketItem.h"
#include "UIScene/HubNavigator.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"

namespace {

// Guards the later reads by index: a row needs at least kRowLength entries and numbers in the
// first kRowLength of them. Further entries are not looked at.
bool isGoodsRow(const engine::Variant& row) {
    if (!row.isList() || row.asList().size() < MarketItem::kRowLength) return false;
    for (std::size_t i = 0; i < MarketItem::kRowLength; ++i)
        if (!row.asList()[i].isNumber()) return false;
    return true;
}

UIScene* hubOf(HubScene* scene) { return dynamic_cast<UIScene*>(scene); }

// Null when the scene is not a hub or its navigation layer is of another type, so callers must
// test the result.
HubNavigator* navigatorOf(HubScene* scene) {
    UIScene* hub = hubOf(scene);
    return hub ? dynamic_cast<HubNavigator*>(hub->getNavLayer()) : nullptr;
}

}  // namespace

MarketBaseLayer::MarketBaseLayer() {
    // The callbacks hold a plain pointer to this layer, so the destructor must remove the
    // listener.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    listener->setSwallowTouches(true);
    // After the scene graph: the tiles and the grid are asked first.
    getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    _barListener = listener;
}

MarketBaseLayer::~MarketBaseLayer() {
    if (_barListener) getEventDispatcher()->removeEventListener(_barListener.get());
}

engine::MenuHandler MarketBaseLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "closePress") return [this](engine::Ref* sender) { closePress(sender); };
    if (name == "privilegePress") return [this](engine::Ref* sender) { privilegePress(sender); };
    return {};
}

void MarketBaseLayer::setupWithScene(HubScene* scene) {
    UILayerNet::setupWithScene(scene);
    _barTrack = getChildByTag(kBarTrack);
    _barThumb = getChildByTag(kBarThumb);
    _grid = dynamic_cast<WareHouseScroll*>(getChildByTag(kGrid));
    if (_barTrack) {
        // The track's y is its centre.
        const float y = _barTrack->getPositionY();
        const float half = 0.5f * _barTrack->getContentSize().height;
        // The ends of the thumb's travel. With the track's centre at 200, a height of 300 and an
        // indent of 20, the top is 330 and the bottom 70.
        _barTop = y + half - static_cast<float>(getScrollBarIndent());
        _barBottom = y - half + static_cast<float>(getScrollBarIndent());
    }
    if (_grid) {
        _grid->initContainer();
        _grid->setContentPercet(0.0f);
    }
    scheduleUpdate();
    setPlayerStatus();
}

void MarketBaseLayer::askMarketList() { sendNetMessage(MSG_MARKET_LIST, engine::VariantMap{{"type", _marketType}}); }

// A type other than the rift market reads the black market's list.
engine::VariantList MarketBaseLayer::goodsRows() const {
    PlayerManager* player = PlayerManager::getInstance();
    return _marketType == MARKET_TYPE_RIFT ? player->getRiftMarketList() : player->getBlackMarketList();
}

void MarketBaseLayer::setupScrollViewWithSellOutArray(const std::vector<int>& sellOut) {
    if (!_grid) return;
    const int vip = PlayerManager::getInstance()->getVipLevel();
    const engine::VariantList rows = goodsRows();
    // Holds original row indices, not positions in the grid, so hidden or malformed rows do not
    // shift the ids of the rest.
    std::vector<int> listed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!isGoodsRow(rows[i])) {
            ENGINE_WARN("market %d: goods row %zu is not six numbers; not listed", _marketType, i);
            continue;
        }
        // Goods one VIP level above the player's are listed too. At VIP 1, rows needing 0, 2 and 5
        // give tiles for the first two only.
        if (rows[i].asList()[MarketItem::kVipNeed].asInt() <= vip + 1) listed.push_back(static_cast<int>(i));
    }
    _grid->clearContainer();
    // The container is sized from the filtered count, so filtering has to be finished before this
    // point.
    _grid->setupContainerByCount(listed.size());
    for (int index : listed) {
        auto* tile = dynamic_cast<MarketItem*>(LayoutManager::readNodeGraph("Elm_MarketItem.uilx", nullptr));
        if (!tile) {
            ENGINE_WARN("market: Elm_MarketItem.uilx holds no tile");
            return;
        }
        tile->setTag(index);
        const engine::VariantList& row = rows[static_cast<std::size_t>(index)].asList();
        if (std::find(sellOut.begin(), sellOut.end(), index) != sellOut.end())
            tile->setupSellOutWithMarketLayer(this, row);
        else
            tile->setupWithMarketLayer(this, row, vip);
        _grid->addItem(tile);
    }
    arrangePostion();
}

// Hands the grid each tile's place together with its tag, the row index. The two differ once a row
// has been left out: with row 1 hidden, row 2 takes slot 1.
void MarketBaseLayer::arrangePostion() {
    if (!_grid || !_grid->getContainer()) return;
    int slot = 0;
    for (engine::Node* tile : _grid->getContainer()->getChildren()) _grid->arrangeItemOrder(slot++, tile->getTag());
}

void MarketBaseLayer::setScrollPercent(float percent) {
    if (_barThumb) {
        // Percent 0 is the top and 1 the bottom: with ends 330 and 70, 0.25 gives 330 - 0.25 x 260
        // = 265. The bounds are ordered with min and max because a track shorter than two indents
        // puts the top below the bottom, and clamp needs low before high.
        const float y = std::clamp(_barTop - percent * (_barTop - _barBottom), std::min(_barBottom, _barTop),
                                   std::max(_barBottom, _barTop));
        _barThumb->setPosition(_barThumb->getPositionX(), y);
    }
    if (_grid) _grid->setContentPercet(percent);
}

// Makes the thumb follow when the grid itself was scrolled.
void MarketBaseLayer::syncScrollPercent() {
    if (_grid) setScrollPercent(_grid->getContentPercent());
}

void MarketBaseLayer::update(float dt) {
    syncScrollPercent();
    updateUILayer(dt);
}

void MarketBaseLayer::dragThumb(engine::Touch* touch) {
    const float range = _barTop - _barBottom;
    // A track with no travel cannot be dragged; this also avoids dividing by zero and clamping
    // with reversed bounds.
    if (range <= 0.0f) return;
    // Converted to the layer's own space, in which the track's ends were computed. A touch at 265
    // between 330 and 70 gives 65 / 260 = 0.25.
    const float y = std::clamp(convertTouchToNodeSpace(touch).y, _barBottom, _barTop);
    setScrollPercent((_barTop - y) / range);
}

bool MarketBaseLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || !_barTrack || !touch) return false;
    // The hit test uses the track's own space, so its rectangle starts at 0, 0. Returning true
    // claims the touch, and later moves then drag the thumb even outside the track.
    const engine::Vec2 local = _barTrack->convertTouchToNodeSpace(touch);
    const engine::Size& size = _barTrack->getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    dragThumb(touch);
    return true;
}

void MarketBaseLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (touch) dragThumb(touch);
}

void MarketBaseLayer::itemPressed(IconTouchItem* item) {
    auto* material = dynamic_cast<WareHouseItemMaterial*>(item);
    if (!material) return;
    if (HubScene* scene = getScene()) scene->showMaterialDetailDialogWithMaterialID(material->getTag(), false);
}

void MarketBaseLayer::itemHold(IconTouchItem* item) { itemPressed(item); }

void MarketBaseLayer::resumeLayer() {
    UILayer::resumeLayer();
    if (UIScene* hub = hubOf(getScene())) {
        // The navigator is paused again each time this layer resumes.
        if (auto* navigator = dynamic_cast<UILayer*>(hub->getNavLayer())) navigator->pauseLayer();
    }
    setPlayerStatus();
}

// The VIP level may have risen in the store, which can list more rows, so the tiles are rebuilt
// with the sold-out marks kept.
void MarketBaseLayer::updateIAPBack() {
    setupScrollViewWithSellOutArray(_sellOut);
    setPlayerStatus();
}

void MarketBaseLayer::privilegePress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (HubScene* scene = getScene()) scene->showPrivilegeShop(this);
}

void MarketBaseLayer::marketItemPress(MarketItem* item) {
    // A press is dropped while a request is pending, so two purchases cannot overlap.
    if (!item || getNetState() != NET_LAYER_IDLE) return;
    PlayerManager* player = PlayerManager::getInstance();
    SoundController* sound = SoundController::getInstance();
    UIScene* hub = hubOf(getScene());
    const int cost = item->getItemCost();
    // A balance equal to the cost is enough. Too little opens the notice or exchange for that
    // currency and sends nothing; a cost of another type is not checked here.
    switch (item->getItemCostType()) {
        case ITEM_TYPE_RIFT_COIN:
            if (player->getPlayerRiftCoin() < cost) {
                sound->playUIButtonDisableSound();
                if (hub) hub->showRiftCoinAlertDialog();
                return;
            }
            break;
        case ITEM_TYPE_DIAMOND:
            if (player->getPlayerDiamond() < cost) {
                sound->playUIButtonDisableSound();
                if (hub) hub->showDiamondAlertDialog();
                return;
            }
            break;
        case ITEM_TYPE_GOLD:
            if (player->getPlayerGold() < cost) {
                sound->playUIButtonDisableSound();
                if (hub) hub->showGoldExchangeDialog(false);
                return;
            }
            break;
        default:
            break;
    }
    // The tile is marked sold out once the request has gone, before the reply. Nothing is deducted
    // here, since the balances come with the reply.
    if (!sendNetMessage(MSG_MARKET_BUY, engine::VariantMap{{"id", item->getTag()}, {"type", _marketType}})) return;
    item->showSellOut();
}

// Each kind reads its own layout of values. A list too short for its kind breaks out to the
// warning at the end, while a credited or unlisted kind returns before it.
void MarketBaseLayer::creditGoods(int kind, const engine::VariantList& goods) {
    PlayerManager* player = PlayerManager::getInstance();
    auto intAt = [&goods](std::size_t i) { return goods[i].asInt(); };
    switch (kind) {
        case ITEM_TYPE_ANIMAL: {
            if (goods.size() < 17) break;
            // The parameter is const, so the player manager gets a local copy it may change.
            engine::VariantList desc = goods;
            player->addAnimalByAnimalDesc(desc);
            return;
        }
        case ITEM_TYPE_EQUIPMENT:
            if (goods.size() < 2) break;
            // Equipment passes the second value first, unlike materials: goods of 5, 2 become the
            // arguments 2, 5 here and 5, 2 there.
            player->addEquipmentByEquipID(intAt(1), intAt(0));
            return;
        case ITEM_TYPE_MATERIAL:
            if (goods.size() < 2) break;
            player->addMaterialByMatID(intAt(0), intAt(1));
            return;
        case ITEM_TYPE_RAGE_FRUIT:
            if (goods.empty()) break;
            player->rageFruitCount += intAt(0);
            return;
        default:
            // Gold, diamonds and rift coins come as balances; the rest gives
            // nothing here.
            return;
    }
    ENGINE_WARN("market: goods of kind %d too short (%zu values); nothing credited", kind, goods.size());
}

void MarketBaseLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const _MsgEnum id = net->getReceievePara();
    const engine::VariantMap body = net->getReceieveBody();
    // Any errno field ends the handling here, before the state is set to idle and before anything
    // is credited.
    if (body.count("errno")) {
        const int number = replies::intOf(body, "errno");
        if (number == R_MARKET_ERROR) {
            SoundController::getInstance()->playUIButtonOKSound();
            if (UIScene* hub = hubOf(getScene())) hub->showMarketAlertDialog(_marketType);
            return;
        }
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, number);
        return;
    }
    setNetState(NET_LAYER_IDLE);
    PlayerManager* player = PlayerManager::getInstance();
    if (id == MSG_MARKET_BUY) {
        SoundController::getInstance()->playUIButtonOKSound();
        // Without a type field the kind is -1, which credits nothing.
        creditGoods(replies::intOf(body, "type", -1), replies::listOf(body, "goods"));
        // Remembered so that a later rebuild of the grid still shows this row as sold out.
        if (body.count("id")) _sellOut.push_back(replies::intOf(body, "id"));
        player->setDiamond(replies::intOf(body, "jewel", player->getPlayerDiamond()));
        player->setGold(replies::intOf(body, "gold", player->getPlayerGold()));
        player->setRiftCoin(replies::intOf(body, "riftcoin", player->getPlayerRiftCoin()));
        // Runs after the goods are credited, so a newly bought animal or material is taken into
        // account.
        player->refreshReformableAnimalArray();
        HubNavigator* navigator = navigatorOf(getScene());
        if (navigator) navigator->checkNewIcon();
        setPlayerStatus();
        if (navigator) navigator->updateAllState();
        return;
    }
    if (id != MSG_MARKET_LIST) return;
    // The rows must be stored before the tiles are built, since the grid reads them back from the
    // player manager. A reply without them leaves the earlier list in use.
    if (body.count("goods_list")) {
        const engine::VariantList rows = replies::listOf(body, "goods_list");
        if (_marketType == MARKET_TYPE_RIFT)
            player->setRiftMarketList(rows);
        else
            player->setBlackMarketList(rows);
    }
    LocalizationManager* texts = LocalizationManager::getInstance();
    LabelText::set(getChildByTag(kDescLabel), texts->getLocalStringByKey(replies::textOf(body, "desc")));
    LabelText::set(getChildByTag(kRemarkLabel), texts->getLocalStringByKey(replies::textOf(body, "remark")));
    // The reply's list replaces the indices gathered from purchases; entries that are not numbers
    // are dropped.
    _sellOut.clear();
    for (const engine::Variant& index : replies::listOf(body, "list"))
        if (index.isNumber()) _sellOut.push_back(index.asInt());
    setupScrollViewWithSellOutArray(_sellOut);
    // Started last, when the tiles have been built, and only in the black market while its
    // tutorial step is below 1.
    if (_marketType == MARKET_TYPE_BLACK && player->getBlackMarketTutorialStep() < 1)
        TutorialManager::getInstance()->startBlackMarketTutorial();
}
