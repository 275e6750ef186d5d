// The animal detail's local upgrades, the synchronisation gate, the button
// events and the server's replies.

#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "UIScene/Collection/AnimalDetailEvolvePanel.h"
#include "UIScene/Collection/AnimalDetailLayer.h"
#include "UIScene/Collection/AnimalDetailMainPanel.h"
#include "UIScene/Collection/AnimalDetailSkillPanel.h"
#include "UIScene/Collection/AnimalRageSkillItem.h"
#include "UIScene/Collection/AnimalSkillBaseItem.h"
#include "UIScene/Collection/WareHouseLayerGeneral.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

namespace {

constexpr int kSkillSlots = 4;
// The rage skill travels in the same list as the ordinary skills, as the entry after slots 0 to 3.
constexpr int kRageSlot = 4;

}  // namespace

void AnimalDetailLayer::refreshTopBar() {
    if (UIScene* scene = hub()) scene->updateNavigatorState();
}

// --- the gate ---

void AnimalDetailLayer::raiseEvent(int event) {
    // Recorded before the test, since both paths read it: carryOutPendingEvent at once, or
    // messageReceieved once the 4010 reply is in. A close with upgrades pending thus sends 4010,
    // waits, and closes on the reply.
    _pendingEvent = event;
    if (_pendingSync)
        sendUpgradeMessage();
    else
        carryOutPendingEvent();
}

// Sends the levels reached, not the steps taken, so one message covers several upgrades. Skills at
// 3, 1, 1, 1 and rage at 2 give the pairs (0,3), (1,1), (2,1), (3,1), (4,2). It reads the current
// list index, so it must be built before the dialog moves to another animal.
engine::VariantMap AnimalDetailLayer::upgradeMessageBody() const {
    PlayerManager* player = PlayerManager::getInstance();
    engine::VariantList levels;
    for (int slot = 0; slot < kSkillSlots; ++slot)
        levels.emplace_back(engine::VariantList{slot, player->getAnimalSkillLevelByListID(_listIndex, slot)});
    levels.emplace_back(engine::VariantList{kRageSlot, player->getAnimalRageSkillLevelByListID(_listIndex)});
    return engine::VariantMap{{"petid", player->getAnimalUniqueIDByListID(_listIndex)},
                              {"exp", player->getAnimalExpByListID(_listIndex)},
                              {"list", levels}};
}

void AnimalDetailLayer::sendUpgradeMessage() {
    sendNetMessage(MSG_ANIMAL_UPGRADE, upgradeMessageBody());
    // Cleared on sending, not on the reply, so the event carried out afterwards does not send the
    // same upgrades again.
    _pendingSync = false;
}

void AnimalDetailLayer::energyChanged() {
    if (!_pendingSync) return;
    // This send has no button behind it, so the reply must find no event to carry out.
    _pendingEvent = kNoEvent;
    sendUpgradeMessage();
}

void AnimalDetailLayer::carryOutPendingEvent() {
    const int event = _pendingEvent;
    // Taken out before anything is done, because some events remove the dialog, and a later
    // upgrade reply must not repeat this one.
    _pendingEvent = kNoEvent;
    if (event == kNoEvent) return;
    SoundController* sound = SoundController::getInstance();
    UIScene* scene = hub();
    PlayerManager* player = PlayerManager::getInstance();
    switch (event) {
        case kClose:
            closeUI();
            return;
        case kBuySkillPoints:
            sound->playUIButtonOKSound();
            if (scene) scene->showSkillPointExchangeDialog(true);
            return;
        case kStarUp:
            // With upgrades pending this is the second message, sent from inside the handling of
            // the 4010 reply. The star itself changes only when this message is answered.
            sendNetMessage(MSG_ANIMAL_UP_STAR,
                           engine::VariantMap{{"petid", player->getAnimalUniqueIDByListID(_listIndex)}});
            return;
        case kRareUp:
            sendNetMessage(MSG_ANIMAL_UP_RARE,
                           engine::VariantMap{{"petid", player->getAnimalUniqueIDByListID(_listIndex)}});
            return;
        case kMaterialSlot: {
            if (!scene) return;
            const int listIndex = _listIndex, material = _materialItemID, slot = _slotID, count = _countToFit;
            // Only a tap on a slot that can be equipped opens the material dialog; a hold, or any
            // other slot, just shows the material's details.
            if (_pressed && _canEquip)
                scene->showMaterialDialog(listIndex, material, slot, count);
            else
                scene->showMaterialDetailDialogWithMaterialID(material, true);
            return;
        }
        case kEquipPicker: {
            sound->playUIButtonOKSound();
            const int equipIndex = _equipIndex, listIndex = _listIndex;
            // The picker replaces this dialog.
            if (scene) scene->showWareHouseEquipmentTargetLayer(equipIndex, listIndex);
            return;
        }
        case kEquipDetail:
            showEquipDetail();
            return;
        case kBuyFeat:
            sound->playUIButtonOKSound();
            if (scene) scene->showFeatExchangeDialog(true);
            return;
        case kMaterialDetail:
            if (scene) scene->showMaterialDetailDialogWithMaterialID(_materialItemID, true);
            return;
        case kNext:
        case kPrevious: {
            sound->playUIButtonOKSound();
            auto* inventory =
                scene ? dynamic_cast<WareHouseLayerGeneral*>(scene->getChildByTag(UI_TAG_LAYER)) : nullptr;
            if (!inventory) return;
            // The index moves only here, after the gate has sent the old animal's upgrades under
            // the old index. The panels are then rebuilt in place for the neighbour.
            resetToListIndex(event == kNext ? inventory->goToNext(_listIndex) : inventory->goToPrevious(_listIndex));
            return;
        }
        case kBuyGold:
            sound->playUIButtonOKSound();
            if (scene) scene->showGoldExchangeDialog(true);
            return;
        default:
            ENGINE_WARN("animal detail: unknown event %d", event);
    }
}

void AnimalDetailLayer::closeUI() {
    // The sound and the tutorial event come before the hub is looked up, so they happen even if
    // the dialog is not in a UIScene.
    SoundController::getInstance()->playUIButtonCancelSound();
    TutorialTriggers::raise(TutorialEvent::DetailClosed);
    UIScene* scene = hub();
    if (!scene) return;
    // Either call removes this dialog: nothing of it is read afterwards.
    if (getFromDialog())
        scene->returnFromDialogToDialog();
    else
        scene->returnFromDialog();
}

void AnimalDetailLayer::showEquipDetail() {
    UIScene* scene = hub();
    if (!scene) return;
    PlayerManager* player = PlayerManager::getInstance();
    const int slot = _equipIndex;
    const int listIndex = _listIndex;
    if (listIndex >= 0) {
        const int equipListID = player->getAnimalEquipListIDByListID(listIndex, slot);
        // A tap in mode 1 is the one case that passes 2 and false; a hold, or another mode, passes
        // 4 and true.
        if (_pressed && _mode == 1)
            scene->showEquipDetailDialogByEquipListID(equipListID, listIndex, 2, false);
        else
            scene->showEquipDetailDialogByEquipListID(equipListID, listIndex, 4, true);
        return;
    }
    const engine::VariantList desc = shownDesc();
    // The equipment IDs begin at index 4 of a description, so slot 1 reads entry 5. A description
    // too short for the slot opens nothing.
    const std::size_t at = 4 + static_cast<std::size_t>(slot);
    if (at >= desc.size()) return;
    scene->showEquipDetailDialogByEquipID(desc[at].asInt(), 4, player->getEquipmentSetNumberByAnimalDesc(desc, slot),
                                          true);
}

// --- buttons ---

void AnimalDetailLayer::closePress() {
    if (blocked()) return;
    // With upgrades pending, the dialog stays open until their reply has come.
    raiseEvent(kClose);
}

void AnimalDetailLayer::goToNext() {
    if (blocked() || _listIndex < 0) return;
    raiseEvent(kNext);
}

void AnimalDetailLayer::goToPrevious() {
    if (blocked() || _listIndex < 0) return;
    raiseEvent(kPrevious);
}

void AnimalDetailLayer::starUpgradePress() {
    if (blocked() || _listIndex < 0) return;
    raiseEvent(kStarUp);
}

void AnimalDetailLayer::rareUpgradePress() {
    if (blocked() || _listIndex < 0) return;
    raiseEvent(kRareUp);
}

void AnimalDetailLayer::upgradeSkillPointPress() {
    if (blocked()) return;
    raiseEvent(kBuySkillPoints);
}

void AnimalDetailLayer::equipPress(int equipIndex) {
    if (blocked() || _listIndex < 0) return;
    // Stored for the picker, which may open only after a reply.
    _equipIndex = equipIndex;
    raiseEvent(kEquipPicker);
}

// --- local upgrades ---

void AnimalDetailLayer::upgradePress() {
    // Narrower than blocked(): a slide or a running effect does not stop a level-up, only an
    // outstanding message, a described animal or a missing main panel.
    if (getNetState() != NET_DIALOG_IDLE || _listIndex < 0 || !_mainPanel) return;
    // Set ahead of the feat check, so a shortage goes through the server as well. With 80 feat and
    // 100 needed, 4010 is sent, its reply refreshes the amounts, and then the exchange dialog
    // opens.
    _pendingSync = true;
    if (PlayerManager::getInstance()->getPlayerFeat() < _mainPanel->getLevelUpFeat()) {
        raiseEvent(kBuyFeat);
        return;
    }
    SoundController::getInstance()->playUIButtonOKSound();
    _mainPanel->doAnimalUpgrade();
    // The evolve panel's rare group is set up again after a level-up, if that panel is in place.
    if (AnimalDetailEvolvePanel* evolve = getEvolvePanel()) evolve->setupRareGroup(_listIndex);
    refreshTopBar();
}

// Returns true only when the skill was really raised. Points, row and gold are checked in that
// order before anything changes, and a shortage of points or gold raises the matching exchange
// event instead.
bool AnimalDetailLayer::skillUpgradePress(int slot) {
    if (blocked() || _listIndex < 0) return false;
    PlayerManager* player = PlayerManager::getInstance();
    if (player->getSkillPoint() < 1) {
        raiseEvent(kBuySkillPoints);
        return false;
    }
    AnimalDetailSkillPanel* panel = getSkillPanel();
    // The row exists only while the skill pad is the current panel; otherwise the press has no
    // effect.
    AnimalSkillBaseItem* row = panel ? panel->getSkillItem(slot) : nullptr;
    if (!row) return false;
    const int cost = row->getCost();
    if (player->getPlayerGold() < cost) {
        raiseEvent(kBuyGold);
        return false;
    }
    SoundController::getInstance()->playUIButtonOKSound();
    // From here on the player state runs ahead of the server, and the flag makes the next event
    // send it.
    _pendingSync = true;
    const int level = player->getAnimalSkillLevelByListID(_listIndex, slot);
    player->setAnimalSkillLevelByListID(_listIndex, slot, level + 1);
    player->useSkillPoint();
    --_cachedSkillPoints;
    player->useGold(cost);
    row->updateSkillAttributes(level + 1, true);
    // The last point spent sends the upgrades at once instead of waiting for an event. A count of
    // 1 falls to 0 here, and the cleared event means the reply only refreshes the amounts and the
    // top bar.
    if (_cachedSkillPoints < 1) {
        _pendingEvent = kNoEvent;
        sendUpgradeMessage();
    } else {
        refreshTopBar();
    }
    return true;
}

bool AnimalDetailLayer::rageSkillUpgradePress() {
    if (blocked() || _listIndex < 0) return false;
    AnimalDetailSkillPanel* panel = getSkillPanel();
    AnimalRageSkillItem* row = panel ? panel->getRageItem() : nullptr;
    if (!row) return false;
    PlayerManager* player = PlayerManager::getInstance();
    SoundController::getInstance()->playUIButtonOKSound();
    _pendingSync = true;
    // Already the new level, unlike in skillUpgradePress, so it is stored and shown without a
    // further step.
    const int level = player->getAnimalRageSkillLevelByListID(_listIndex) + 1;
    player->setAnimalRageSkillLevelByListID(_listIndex, level);
    // The cost is read before the row is moved to the new level below.
    player->rageFruitCount -= row->getCost();
    row->updateSkillAttributes(level, true);
    refreshTopBar();
    return true;
}

// --- replies ---

void AnimalDetailLayer::applyUpgradeReply(const engine::VariantMap& body) {
    PlayerManager* player = PlayerManager::getInstance();
    // Gives false and leaves the number alone when a key is absent or null. The calls below share
    // one variable, so the result must be tested, or the previous key's number would be applied.
    auto read = [&body](const char* key, int* value) {
        auto it = body.find(key);
        if (it == body.end() || it->second.isNull()) {
            ENGINE_WARN("animal upgrade reply: no %s, kept", key);
            return false;
        }
        *value = it->second.asInt();
        return true;
    };
    int value = 0;
    // The reply holds totals, which replace the amounts deducted locally. If 2 skill points are
    // left here and the reply says 3, both the player's count and the dialog's copy become 3.
    if (read("gold", &value)) player->setGold(value);
    if (read("feat", &value)) player->setFeat(value);
    if (read("skillpoint", &value)) {
        player->setSkillPoint(value);
        _cachedSkillPoints = value;
    }
    if (read("skillcd", &value)) player->setNextFreeSkillPointTime(value);
    if (read("rage_fruit", &value)) player->rageFruitCount = value;
}

void AnimalDetailLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap body = net->getReceieveBody();
    auto error = body.find("errno");
    // Handled before the net state is set to idle, so this method does not open the dialog to
    // presses again after an error.
    if (error != body.end()) {
        // The upgrades already applied stay; the recorded event is dropped.
        _pendingEvent = kNoEvent;
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return;
    }
    // Must come before the pending event is carried out, since that event may send a message of
    // its own or remove the dialog.
    setNetState(NET_DIALOG_IDLE);
    PlayerManager* player = PlayerManager::getInstance();
    const int id = net->getReceievePara();
    if (id == MSG_ANIMAL_UPGRADE) {
        applyUpgradeReply(body);
        refreshTopBar();
        // Kept last, because closing or opening the picker removes the dialog and no member may be
        // touched afterwards.
        carryOutPendingEvent();
        return;
    }
    if (id == MSG_ANIMAL_UP_STAR) {
        SoundController::getInstance()->playUIButtonOKSound();
        // The server has agreed, so the star goes up by one, say from 3 to 4, before the panels
        // are called; what they read back is the new value.
        player->setAnimalStarByListID(_listIndex, player->getAnimalStarByListID(_listIndex) + 1);
        if (AnimalDetailEvolvePanel* evolve = getEvolvePanel()) evolve->doStarUpCost();
        if (_mainPanel) _mainPanel->doAnimalUpStar();
    } else if (id == MSG_ANIMAL_UP_RARE) {
        SoundController::getInstance()->playUIButtonOKSound();
        player->setAnimalRareByListID(_listIndex, player->getAnimalRareByListID(_listIndex) + 1);
        // A rare-up sets the counts of all four material slots back to 0.
        for (int slot = 0; slot < 4; ++slot) player->setAnimalSlotCountlByListID(_listIndex, slot, 0);
        if (_mainPanel) _mainPanel->doAnimalUpRare();
    } else {
        // An unknown reply stops here, so the shared steps below run only after a star-up or a
        // rare-up.
        return;
    }
    player->refreshReformableAnimalArray();
    if (UIScene* scene = hub()) scene->checkFuseAvailableIcon();
    // Blocks presses while the upgrade is being shown. Only showEvolveResultDialog and
    // showRareUpResultDialog clear it, so one of them has to be called when the effect is over.
    _busy = true;
    refreshTopBar();
}

void AnimalDetailLayer::showEvolveResultDialog() {
    // Cleared before the hub is checked, so the dialog accepts presses again even when no result
    // can be shown.
    _busy = false;
    UIScene* scene = hub();
    const int listIndex = _listIndex;
    if (!scene) return;
    // The result replaces this dialog; only locals are used after.
    scene->showAnimalEvolveResultDialog(listIndex);
    TutorialTriggers::raise(TutorialEvent::StarUpResultOpened);
}

void AnimalDetailLayer::showRareUpResultDialog() {
    _busy = false;
    UIScene* scene = hub();
    // Copied before the call, as in showEvolveResultDialog, so that nothing after it depends on
    // the dialog still being there.
    const int listIndex = _listIndex;
    if (!scene) return;
    scene->showAnimalRareUpResultDialog(listIndex);
    TutorialTriggers::raise(TutorialEvent::RareUpResultOpened);
}
