/*
 * Builds a scrollable list of the places where a material can be won and turns a press on a row
 * into a page change. setupWithMaterialID finds the table row and either fills the list at once or
 * first asks for the elite attempts, in which case messageReceieved fills it; both paths meet in
 * setupScrollView. Rows report back through itemPressed, which sends stage rows on to
 * stagePressed. The scroll bar works both ways through setScrollPercent: update feeds it from the
 * list each frame, and the touch handlers feed it from the finger.
 */
#include "UIScene/Collection/MaterialGetList.h"

#include <algorithm>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/ContentScrollView.h"
#include "Core/Widgets/ItemLevelBar.h"
#include "Core/Widgets/ItemSummonBar.h"
#include "GameModes/AdventureManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Collection/EquipmentDetailLayer.h"
#include "UIScene/HubScreenSetup.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"

namespace {

constexpr const char* kAccquireTable = "MaterialAccquireList.plist";

// world x 10000 + stage x 100 + level
engine::VariantMap stageRow(int key, bool elite, int attempts) {
    // Integer division and remainder split the key: 120305 gives world 12, then 305 left over, so
    // stage 3 and level 5. Stage and level each have two decimal digits and so cannot exceed 99.
    return engine::VariantMap{{"WorldID", key / 10000},
                              {"StageID", (key % 10000) / 100},
                              {"LevelID", key % 100},
                              {"IsElite", elite ? 1 : 0},
                              {"ChanllengeTime", attempts}};
}

}  // namespace

MaterialGetList* MaterialGetList::create() { return engine::createAndInit<MaterialGetList>(); }

// The handlers capture a raw this, so the listener must not fire after the list is gone. Keeping a
// reference in _touchListener lets the destructor remove exactly this listener.
MaterialGetList::MaterialGetList() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    // The rows and the list below must see the same touches.
    listener->setSwallowTouches(false);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    _touchListener = listener;
}

MaterialGetList::~MaterialGetList() {
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener.get());
}

bool MaterialGetList::init() {
    if (!UILayerNet::init()) return false;
    setOpacity(0);
    return true;
}

// The indent has to arrive from the layout before setupWithMaterialID, which works out the thumb's
// limits from it only once. False tells the caller that the property was not taken here.
bool MaterialGetList::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                             const engine::Variant& value) {
    if (target != this || name != "scrollBarIndent") return false;
    setScrollBarIndent(value.asInt());
    return true;
}

// The child pointers are fetched before any row is built, as setupScrollView needs _list. A
// material without a table row stops after the scroll bar is ready: no request is sent and no rows
// are made.
void MaterialGetList::setupWithMaterialID(int materialID, HubScene* scene) {
    UILayerNet::setupWithScene(scene);
    _materialID = materialID;
    _track = getChildByTag(kTrackTag);
    _thumb = getChildByTag(kThumbTag);
    _list = dynamic_cast<ContentScrollView*>(getChildByTag(kListTag));
    if (_track) {
        // The track's y is taken as its middle. With y 200, height 300 and indent 10 the half is
        // 150, so the thumb runs from 340 at the top to 60 at the bottom, in this node's
        // coordinates.
        const float y = _track->getPositionY();
        const float half = 0.5f * _track->getContentSize().height;
        _thumbTop = y + half - static_cast<float>(_scrollBarIndent);
        _thumbBottom = y - half + static_cast<float>(_scrollBarIndent);
    }
    // The embedding dialogs poll only their own replies; the thumb follows
    // a list that scrolls by itself (a bounce) from here.
    scheduleUpdate();
    // Drops rows of an earlier material, which would otherwise stay visible through getStageRows
    // until a reply comes or when no table row exists.
    _stageRows.clear();
    const engine::Variant& row = findMaterialAccquireDesc();
    if (row.isNull()) return;
    const engine::VariantList& elite = row.at("EliteLevel").asList();
    // Without elite stages there are no attempts to ask for, so the list is filled straight away
    // and the layer never has to wait.
    if (elite.empty()) {
        setupScrollView({});
        return;
    }
    // The elite keys go out in table order, and setupScrollView matches the reply to them by
    // position.
    sendNetMessage(MSG_CHALLENGE_TIMES, engine::VariantMap{{"stageidlist", elite}});
}

// Both the id and the goods type must match, since the same id under another type is a different
// good. The result is a reference, so a caller must not keep it beyond the table's life.
const engine::Variant& MaterialGetList::findMaterialAccquireDesc() const {
    for (const engine::Variant& row : DataManager::getInstance()->getArrayByFileName(kAccquireTable))
        if (row.isMap() && row.at("MaterialId").asInt() == _materialID &&
            row.at("MaterialTypeId").asInt() == kMaterialGoodsType)
            return row;
    return engine::Variant::null();
}

// An "errno" key of any value is fatal here and leaves the net state as it was. Otherwise the
// state turns idle before the rows are built, because itemPressed ignores presses in any other
// state.
void MaterialGetList::messageReceieved() {
    const engine::VariantMap body = NetManager::getInstance()->getReceieveBody();
    auto error = body.find("errno");
    if (error != body.end()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return;
    }
    setNetState(NET_LAYER_IDLE);
    setupScrollView(engine::lookup(body, "challengetimes").asList());
}

// Normal stages come first, then elite ones, then the summon rows, and the tags follow that order.
// The data rows are stored even when the list node is absent; only the visible bars are skipped
// then.
void MaterialGetList::setupScrollView(const engine::VariantList& challengeTimes) {
    _stageRows.clear();
    const engine::Variant& desc = findMaterialAccquireDesc();
    for (const engine::Variant& key : desc.at("NormalLevel").asList())
        _stageRows.push_back(stageRow(key.asInt(), false, 0));
    const engine::VariantList& elite = desc.at("EliteLevel").asList();
    if (challengeTimes.size() < elite.size())
        ENGINE_WARN("where-to-get: %zu attempt counts for %zu elite stages of material %d; the rest show 0",
                    challengeTimes.size(), elite.size(), _materialID);
    // The bound check covers a reply that is too short: three elite keys with attempts 2 and 1
    // give 2, 1 and 0. Surplus counts are ignored.
    for (std::size_t i = 0; i < elite.size(); ++i)
        _stageRows.push_back(
            stageRow(elite[i].asInt(), true, i < challengeTimes.size() ? challengeTimes[i].asInt() : 0));

    PlayerManager* player = PlayerManager::getInstance();
    const bool lucky = player->isMaterialLuckDrawPaidByMaterialID(_materialID);
    const bool event = player->isMaterialSpecialEventPaidByMaterialID(_materialID);
    if (!_list) return;
    // The container is told the full number before any bar is added: 4 stages with both the lucky
    // draw and the event make 6.
    const int count = static_cast<int>(_stageRows.size()) + (lucky ? 1 : 0) + (event ? 1 : 0);
    _list->initContainer(count);
    int tag = 0;
    for (const engine::Variant& entry : _stageRows) {
        auto* bar = dynamic_cast<ItemLevelBar*>(LayoutManager::readNodeGraph("Elm_ItemLevelBar.uilx", nullptr));
        if (!bar) {
            // The tag moves on even when a bar could not be loaded, so a stage bar's tag stays
            // equal to its index in _stageRows.
            ++tag;
            continue;
        }
        bar->setTag(tag);
        bar->setIsElite(entry.at("IsElite").asInt() == 1);
        bar->eliteAttempts = entry.at("ChanllengeTime").asInt();
        bar->setupWithWorldID(entry.at("WorldID").asInt(), entry.at("StageID").asInt(), entry.at("LevelID").asInt());
        bar->setPressDelegate(this);
        bar->setHoldDelegate(this);
        bar->setContainerDelegate(_list);
        _list->addItem(bar);
        _list->arrangeItemOrder(tag, tag);
        ++tag;
    }
    // Takes tag by reference to go on counting after the stage rows. With 4 stages, tagged 0 to 3,
    // the lucky draw gets 4 and the event 5, or the event gets 4 when there is no lucky draw.
    auto addSummonRow = [this, &tag](const char* file, bool eventBar) {
        auto* bar = dynamic_cast<ItemSummonBar*>(LayoutManager::readNodeGraph(file, nullptr));
        if (bar) {
            bar->setTag(tag);
            bar->setEventBar(eventBar);
            bar->setPressDelegate(this);
            bar->setContainerDelegate(_list);
            _list->addItem(bar);
            _list->arrangeItemOrder(tag, tag);
        }
        ++tag;
    };
    if (lucky) addSummonRow("Elm_ItemSummonBar.uilx", false);
    if (event) addSummonRow("Elm_ItemEventBar.uilx", true);
}

void MaterialGetList::itemPressed(IconTouchItem* item) {
    if (!item || getNetState() != NET_LAYER_IDLE) return;
    // The pages a row opens remove this list and the row while the row's
    // own press is still on the stack.
    engine::RefPtr<MaterialGetList> keep(this);
    // Both references last until this method returns, so item and the members used here stay valid
    // even if the hub has dropped the dialog.
    engine::RefPtr<IconTouchItem> keepRow(item);
    if (dynamic_cast<ItemLevelBar*>(item)) {
        stagePressed(item);
        return;
    }
    auto* summon = dynamic_cast<ItemSummonBar*>(item);
    // Event rows are for information only, so a press on one ends here without a sound.
    if (!summon || summon->getEventBar()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    // The summon page replaces the dialog holding this list.
    hub->showSummonLayer(0);
    // The page is looked up after the hub has switched, and the message is sent only if the layer
    // now at that tag offers the summon interface.
    if (auto* page = dynamic_cast<SummonLayerSetup*>(hub->getChildByTag(UI_TAG_BASE_LAYER))) page->sendSummonMessage();
}

void MaterialGetList::itemHold(IconTouchItem* item) { itemPressed(item); }

// The cast is unchecked because itemPressed, the one caller, has already tested the item's class.
// Call it with nothing but a stage bar.
void MaterialGetList::stagePressed(IconTouchItem* item) {
    auto* bar = static_cast<ItemLevelBar*>(item);
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    SoundController* sound = SoundController::getInstance();
    // Energy equal to the cost is enough: with a cost of 6, having 6 goes on and having 5 opens
    // the energy dialog. Nothing has been changed by then, so the player can simply press again.
    if (PlayerManager::getInstance()->getPlayerEnergy() < bar->getLevelCost()) {
        sound->playUIButtonCancelSound();
        hub->showEnergyDialog(true);
        return;
    }
    sound->playUIButtonOKSound();
    // The home page removes the dialog holding this list (and this list):
    // everything needed afterwards is copied first.
    const int world = bar->getWorldID();
    const int stage = bar->getStageID();
    const bool elite = bar->getIsElite();
    // The parent tells where to return to: under an equipment detail it is that equipment, under
    // any other parent it is the material. It must be read now, while the list is still attached.
    auto* detail = dynamic_cast<EquipmentDetailLayer*>(getParent());
    const int backEquipID = detail ? detail->getEquipmentID() : -1;
    const int backMaterialID = _materialID;
    AccountManager::sharedAccountManager()->setCurrentWorld(world);
    hub->showHomeLayer();
    if (elite) {
        hub->showEliteBattleLayerWithFocusStageID(world, stage);
        hub->showEliteStageLayer(stage);
    } else {
        hub->showAdvStageLayer(stage);
    }
    // Written last: opening the home page clears the back targets.
    AdventureManager* adventure = AdventureManager::getInstance();
    if (backEquipID >= 0)
        adventure->setAdvBackEquipID(backEquipID);
    else
        adventure->setAdvBackMaterialID(backMaterialID);
}

// ------------------------------------------------------------ scroll bar

void MaterialGetList::update(float) { syncScrollPercent(); }

// Passes the list's own position through setScrollPercent, so the thumb is placed by the same
// formula as in a drag.
void MaterialGetList::syncScrollPercent() {
    if (_list) setScrollPercent(_list->getContentPercent());
}

// 0 is the top and 1 the bottom: with limits 340 and 60, a percent of 0.25 puts the thumb at 270.
// Only the thumb is clamped; the list receives the percent as given.
void MaterialGetList::setScrollPercent(float percent) {
    if (_thumb) {
        // The limits are put in order because std::clamp needs low not above high, and an indent
        // larger than half the track swaps them.
        const float y = std::clamp(_thumbTop - percent * (_thumbTop - _thumbBottom), std::min(_thumbBottom, _thumbTop),
                                   std::max(_thumbBottom, _thumbTop));
        _thumb->setPosition(_thumb->getPositionX(), y);
    }
    if (_list) _list->setContentPercet(percent);
}

// The inverse of the thumb formula: between 340 and 60 a touch at 200 gives 140 / 280, so 0.5. The
// early return keeps an empty or reversed range away from both the clamp and the division.
void MaterialGetList::dragThumb(engine::Touch* touch) {
    const float range = _thumbTop - _thumbBottom;
    if (range <= 0.0f) return;
    const float y = std::clamp(convertTouchToNodeSpace(touch).y, _thumbBottom, _thumbTop);
    setScrollPercent((_thumbTop - y) / range);
}

// Hit-tests in the track's own space, while dragThumb uses this node's space, where the limits are
// kept. The thumb jumps to the finger at once, and returning true claims the touch so that its
// moves arrive too.
bool MaterialGetList::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !_track || !isVisible()) return false;
    const engine::Vec2 local = _track->convertTouchToNodeSpace(touch);
    const engine::Size& size = _track->getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    dragThumb(touch);
    return true;
}

// The track is not tested again, so a drag may leave it sideways; past its ends the thumb stops at
// the limit.
void MaterialGetList::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (touch) dragThumb(touch);
}

void MaterialGetList::onTouchEnded(engine::Touch*, engine::Event*) {}
