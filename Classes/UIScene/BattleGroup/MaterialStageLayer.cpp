/*
 * Runs a tabbed list of stage levels from two server replies. Setup only remembers the wanted tab
 * and sends the list request; that reply stores the attempt counts and requests the event state,
 * and the second reply builds the rows. Later tab presses rebuild from the stored values without a
 * new request. A scheduled update counts the event time down and keeps the current tab's button
 * disabled. Presses are dropped unless the net state is idle.
 */
#include "UIScene/BattleGroup/MaterialStageLayer.h"

#include "Core/DataManager.h"
#include "Core/Frame/HubScene.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WareHouseScroll.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/MaterialStagePad.h"
#include "UIScene/BattleGroup/ReplyFields.h"
#include "UIScene/GameStateHooks.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"

namespace {

enum : int {
    kTitleTag = 0,
    kRemarkTag = 1,
    kCountdownCaptionTag = 2,
    kCountdownTag = 3,
    kRuneNodeTag = 4,
    kTabMenuTag = 10,
    kScrollTag = 11,
    kHiddenTabTag = 101,
};

constexpr const char* kUpdateKey = "updateMateialSL";

// Gives the row as a map, or a shared empty map when the index is out of range or the entry is no
// map: with 6 rows, both 6 and -1 give the empty one. That map is static because a reference to it
// is returned. Callers take an empty result as a missing row.
const engine::VariantMap& rowOf(const engine::VariantList& table, int index) {
    static const engine::VariantMap empty;
    if (index < 0 || index >= static_cast<int>(table.size()) || !table[index].isMap()) return empty;
    return table[index].asMap();
}

}  // namespace

MaterialStageLayer* MaterialStageLayer::create() { return engine::createAndInit<MaterialStageLayer>(); }

// The scheduled callback captures this, so it has to be removed before the page is gone.
MaterialStageLayer::~MaterialStageLayer() { unschedule(kUpdateKey); }

engine::MenuHandler MaterialStageLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // Names meant for another target get an empty handler; the handlers below capture this and so
    // depend on the page being alive.
    if (target != this) return {};
    if (name == "tagPress:") return [this](engine::Ref* sender) { tagPress(sender); };
    if (name == "questPress") return [this](engine::Ref* sender) { questPress(sender); };
    if (name == "resetPress") return [this](engine::Ref* sender) { resetPress(sender); };
    if (name == "closePress") return [this](engine::Ref* sender) { closePress(sender); };
    return {};
}

void MaterialStageLayer::setupWithScene(HubScene* scene, int tab) {
    UILayerNet::setupWithScene(scene);
    _currentTab = tab;
    widgets::runTimeline(this,
                         PlayerManager::getInstance()->getPlayerLevel() > 18 ? "arrange_normal" : "arrange_lock_20");
    _scroll = dynamic_cast<WareHouseScroll*>(getChildByTag(kScrollTag));
    if (_scroll) _scroll->initContainer();
    // The key check keeps a repeated setup from scheduling the update again.
    if (!isScheduled(kUpdateKey)) schedule([this](float dt) { updateMateialSL(dt); }, 0.0f, kUpdateKey);
    sendNetMessage(MSG_MATERIAL_STAGE_LIST);
}

int MaterialStageLayer::attemptsOfKind(int kind) const {
    // The kind is the index into the stored reply list. Until that reply arrives the list is empty
    // and any kind reads 0.
    if (kind < 0 || kind >= static_cast<int>(_stageList.size())) return 0;
    return _stageList[kind].asInt();
}

bool MaterialStageLayer::hasEventStage() const {
    if (_eventStageID < 0) return false;
    // An id alone is not enough: with an id of 7 and a table of 5 rows there is no event, so the
    // tab is hidden and a request for it falls back to kind 0.
    return !rowOf(DataManager::getInstance()->getArrayByFileName(kEventTable), _eventStageID).empty();
}

void MaterialStageLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap reply = net->getReceieveBody();
    // A reply that raises the fatal error goes no further, so the stored values and rows stay as
    // they were.
    if (replies::raiseFatalError(reply)) return;
    const _MsgEnum id = net->getReceievePara();
    if (id == MSG_MATERIAL_STAGE_LIST) {
        _stageList = replies::listOf(reply, "list");
        // A short list is logged but kept. With 4 counts, kinds 4 and 5 read 0 attempts, and their
        // rows come out cool, or locked where the player's level is too low.
        if (_stageList.size() < kKindCount)
            ENGINE_LOG("material list: %zu attempt counts for %d kinds, the others read 0", _stageList.size(),
                       kKindCount);
        _remark = LocalizationManager::getInstance()->getLocalStringByKey(replies::textOf(reply, "remark"));
        setNetState(NET_LAYER_IDLE);
        sendNetMessage(MSG_MATERIAL_STAGE_STATE);
        return;
    }
    if (id == MSG_MATERIAL_STAGE_STATE) {
        // The default of -1 makes a reply without a stage id mean that no event is running.
        _eventStageID = replies::intOf(reply, "stageid", -1);
        _eventCountdown = replies::floatOf(reply, "cd");
        _eventAttempts = replies::intOf(reply, "challengetimes");
        if (_eventStageID >= 0 && !hasEventStage())
            ENGINE_LOG("material list: event stage %d is no row of %s, no event tab", _eventStageID, kEventTable);
        setNetState(NET_LAYER_IDLE);
        // The tab asked for at setup is applied only now, because before the event id is stored
        // the event tab would fall back to kind 0.
        setupLayerWithTagID(_currentTab);
        if (PlayerManager::getInstance()->getMaterialTutorialStep() < 1) gameStateHooks().startMaterialTutorialStep();
    }
}

void MaterialStageLayer::setupLayerWithTagID(int tab) {
    // The event tab without a running event falls back to the first kind.
    if (tab == kEventTab && !hasEventStage()) tab = 0;
    // Stored after the fallback, so the update disables the button of the tab that is really
    // shown.
    _currentTab = tab;
    // The old rows go first, since the loop below adds a full new set.
    if (_scroll) _scroll->clearContainer();
    LabelText::set(getChildByTag(kRemarkTag), _remark);
    engine::Node* menu = getChildByTag(kTabMenuTag);
    if (menu) {
        if (engine::Node* eventTab = menu->getChildByTag(kEventTab)) eventTab->setVisible(hasEventStage());
        if (engine::Node* hidden = menu->getChildByTag(kHiddenTabTag)) hidden->setVisible(false);
    }
    // Nodes that depend on the tab are all hidden here, and the branches below show again only
    // what this tab needs.
    for (int tag : {kCountdownCaptionTag, kCountdownTag, kRuneNodeTag})
        if (engine::Node* node = getChildByTag(tag)) node->setVisible(false);

    const bool isEvent = tab == kEventTab;
    DataManager* data = DataManager::getInstance();
    engine::VariantMap entry;
    int attempts = 0;
    if (!isEvent) {
        if (engine::Node* rune = getChildByTag(kRuneNodeTag)) rune->setVisible(tab >= 2 && tab <= 5);
        entry = rowOf(data->getArrayByFileName(kQuestTable), tab);
        attempts = attemptsOfKind(tab);
    } else {
        for (int tag : {kCountdownCaptionTag, kCountdownTag})
            if (engine::Node* node = getChildByTag(tag)) node->setVisible(true);
        entry = rowOf(data->getArrayByFileName(kEventTable), _eventStageID);
        attempts = _eventAttempts;
    }
    // A missing row is only logged. No level list is found in it either, so the page is left
    // without rows.
    if (entry.empty()) ENGINE_LOG("material list: no table row for tab %d", tab);
    auto title = entry.find("SchemeTitleDes");
    LabelText::set(getChildByTag(kTitleTag), LocalizationManager::getInstance()->getLocalStringByKey(
                                                 title == entry.end() ? "" : title->second.asString()));
    auto levelsIt = entry.find("LevelSchemeArray");
    const engine::VariantList levels =
        levelsIt != entry.end() && levelsIt->second.isList() ? levelsIt->second.asList() : engine::VariantList{};
    // Attempts are counted for the whole tab, so its rows share this base state.
    const _PadState base = attempts >= 1 ? PAD_STATE_NORMAL : PAD_STATE_COOL;
    if (!_scroll) return;
    _scroll->setupContainerByCount(levels.size());
    _scroll->setContentOffset(_scroll->maxContainerOffset(), false);
    const int playerLevel = PlayerManager::getInstance()->getPlayerLevel();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        const engine::VariantMap level = levels[i].isMap() ? levels[i].asMap() : engine::VariantMap{};
        auto unlock = level.find("LevelUnlock");
        const int needed = unlock == level.end() ? 0 : unlock->second.asInt();
        // The level check outranks the attempts: a player at level 15 facing a LevelUnlock of 20
        // gets a locked row whether or not attempts are left. A missing LevelUnlock counts as 0.
        const _PadState state = playerLevel >= needed ? base : PAD_STATE_LOCK;
        auto* pad =
            dynamic_cast<MaterialStagePad*>(LayoutManager::readNodeGraph(MaterialStagePad::kLayoutFile, nullptr));
        if (!pad) {
            ENGINE_WARN("material list: %s cannot be read", MaterialStagePad::kLayoutFile);
            return;
        }
        // Event rows carry the event stage id, the others their tab number. The same number can
        // occur in both, so isEvent goes along and lets itemPressed choose the right pop-up.
        pad->setupWithPadState(state, level, isEvent ? _eventStageID : tab, i, isEvent);
        _scroll->addItem(pad);
        pad->setTag(i);
        pad->setContainerDelegate(_scroll);
        pad->setPressDelegate(this);
        pad->setHoldDelegate(nullptr);
        _scroll->arrangeItemOrder(i, i);
    }
}

void MaterialStageLayer::updateMateialSL(float dt) {
    updateUILayer(dt);
    if (engine::Node* menu = getChildByTag(kTabMenuTag)) {
        for (engine::Node* child : menu->getChildren()) {
            // Repeated on each update, so the buttons follow _currentTab however it was changed,
            // and the open tab cannot be pressed again.
            if (auto* item = dynamic_cast<engine::MenuItem*>(child)) item->setEnabled(child->getTag() != _currentTab);
        }
    }
    // Runs while other tabs are open too, so the time is still right when the player comes back to
    // the event tab. It stops at 0 and does not go negative.
    _eventCountdown -= dt;
    if (_eventCountdown < 0.0f) _eventCountdown = 0.0f;
    engine::Node* countdown = getChildByTag(kCountdownTag);
    if (countdown && countdown->isVisible()) {
        // The fraction is dropped: 3725.4 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds,
        // shown as 01:02:05.
        const int whole = static_cast<int>(_eventCountdown);
        LabelText::set(countdown, engine::formatText("%02d:%02d:%02d", static_cast<int>(_eventCountdown / 3600.0f),
                                                     (whole % 3600) / 60, whole % 60));
    }
}

void MaterialStageLayer::tagPress(engine::Ref* sender) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // The sender's tag is the tab number; a sender that is no node changes nothing.
    if (auto* node = dynamic_cast<engine::Node*>(sender)) setupLayerWithTagID(node->getTag());
}

void MaterialStageLayer::questPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // Takes the same path as a tab press, so without a running event it opens kind 0.
    setupLayerWithTagID(kEventTab);
}

void MaterialStageLayer::resetPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
}

void MaterialStageLayer::closePress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (_scene) _scene->showBattleBaseLayer();
}

void MaterialStageLayer::itemPressed(IconTouchItem* item) {
    if (getNetState() != NET_LAYER_IDLE) return;
    auto* pad = dynamic_cast<MaterialStagePad*>(item);
    if (!pad || !_scene) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // Both ids were put on the row by setupWithPadState. Cool and locked rows refuse the touch in
    // onTouchBegan, so a touch leads here only from a normal row.
    if (pad->getIsEventStage())
        _scene->showEventStageLayer(pad->getMatStageID(), pad->getMatLevelID());
    else
        _scene->showMaterialStageLayer(pad->getMatStageID(), pad->getMatLevelID());
}
