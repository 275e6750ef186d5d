/*
 * Runs the arena page as requests and replies. Set-up hides the rows and sends a search;
 * messageReceieved then fills the rows from the result or, for a player-info reply, opens the
 * opponent's team. Cost, cups and attempts go into PlayerManager first and are shown from there,
 * so the button handlers and resumeLayer work from the same values. Refresh, fight and back do
 * nothing unless the net state is idle and the page is not paused.
 */
#include "UIScene/BattleGroup/ArenaLayer.h"

#include <string>

#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "GameModes/DualManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/DuelSearchBar.h"
#include "UIScene/BattleGroup/PvpReply.h"
#include "UIScene/UIScene.h"
#include "engine/ui/MenuItem.h"

using engine::lookup;

ArenaLayer* ArenaLayer::create() { return engine::createAndInit<ArenaLayer>(); }

UIScene* ArenaLayer::hub() const { return dynamic_cast<UIScene*>(getScene()); }

engine::MenuHandler ArenaLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "refreshPress") return [this](engine::Ref* sender) { refreshPress(sender); };
    if (name == "chargeDuelPress") return [this](engine::Ref* sender) { chargeDuelPress(sender); };
    if (name == "backButtonPressed") return [this](engine::Ref* sender) { backButtonPressed(sender); };
    return {};
}

engine::ControlHandler ArenaLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }

void ArenaLayer::setupWithScene(HubScene* scene) {
    UILayerNet::setupWithScene(scene);
    for (int i = 0; i < kRowCount; ++i) {
        auto* row = dynamic_cast<DuelSearchBar*>(getChildByTag(i));
        if (!row) continue;
        // A row stays hidden until a search reply has an opponent for it.
        row->setVisible(false);
        row->setPressDelegate(this);
        row->setHoldDelegate(nullptr);
        row->setContainerDelegate(nullptr);
    }
    // The 0 only fills the label until the first reply brings "curtimes".
    LabelText::set(getChildByTag(kTimesTag), "0/" + std::to_string(PvpReply::maxBattles()));
    LabelText::set(getChildByTag(kCostTag), std::to_string(PlayerManager::getInstance()->getDuelSearchCost()));
    // Opening the page asks with refresh 0; the refresh button sends 1.
    sendNetMessage(MSG_DUEL_SEARCH, engine::VariantMap{{"refresh", 0}});
}

void ArenaLayer::showTimes(int timesLeft) {
    LabelText::set(getChildByTag(kTimesTag), std::to_string(timesLeft) + "/" + std::to_string(PvpReply::maxBattles()));
}

void ArenaLayer::hideRows() {
    for (int i = 0; i < kRowCount; ++i)
        if (engine::Node* row = getChildByTag(i)) row->setVisible(false);
}

void ArenaLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap body = net->getReceieveBody();
    // On a failed reply this method stops before it writes player data or rows, so the values
    // shown stay as they were.
    if (PvpReply::failed(body)) return;
    PlayerManager* player = PlayerManager::getInstance();
    if (net->getReceievePara() == MSG_DUEL_PLAYER_INFO) {
        SoundController::getInstance()->playUIButtonOKSound();
        DualManager::getInstance()->setDuelInfoDesc(body);
        setNetState(NET_LAYER_IDLE);
        if (UIScene* scene = hub()) scene->showDuelPlayerInfoLayer();
        // Returning here keeps the search code below from reading a player-info body as a result
        // list.
        return;
    }
    const engine::VariantList& list = lookup(body, "list").asList();
    DualManager::getInstance()->setDuelSearchResult(list);
    player->setDuelSearchCost(lookup(body, "searchcost").asInt());
    for (int i = 0; i < kRowCount; ++i) {
        auto* row = dynamic_cast<DuelSearchBar*>(getChildByTag(i));
        if (!row) continue;
        // With two opponents in the list, rows 0 and 1 are filled and row 2 is hidden, so no
        // opponent of an earlier search remains.
        if (static_cast<std::size_t>(i) >= list.size()) {
            row->setVisible(false);
            continue;
        }
        row->setupWithDesc(list[static_cast<std::size_t>(i)].asMap(), this);
        row->setVisible(true);
    }
    player->setDuelCupCount(lookup(body, "cup").asInt());
    LabelText::set(getChildByTag(kCupTag), std::to_string(player->getDuelCupCount()));
    const int gold = lookup(body, "gold").asInt();
    player->setGold(gold);
    if (getScene()) getScene()->updateNavigatorState();
    // Compares the gold of this reply with the cost stored above, so the cost must be set first.
    // At a cost of 500, 500 gold enables the button and 499 does not.
    if (engine::Node* menu = getChildByTag(kMenuTag))
        if (auto* search = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(kSearchButtonTag)))
            search->setEnabled(gold >= player->getDuelSearchCost());
    LabelText::set(getChildByTag(kCostTag), std::to_string(player->getDuelSearchCost()));
    player->setDuelTimes(lookup(body, "curtimes").asInt());
    showTimes(player->getDuelTimes());
    // Set to idle last, so the page takes new presses only once rows and player data agree.
    setNetState(NET_LAYER_IDLE);
}

void ArenaLayer::resumeLayer() {
    UILayerNet::resumeLayer();
    // The attempts may have changed while the page was paused, so the label is written again from
    // the player data.
    showTimes(PlayerManager::getInstance()->getDuelTimes());
}

void ArenaLayer::itemPressed(IconTouchItem* item) {
    auto* row = dynamic_cast<DuelSearchBar*>(item);
    // Row presses arrive as plain items; one that is not a search row carries no user ID and is
    // ignored.
    if (!row) return;
    // Refused while a request waits.
    sendNetMessage(MSG_DUEL_PLAYER_INFO, engine::VariantMap{{"userid", row->getUserID()}});
}

void ArenaLayer::fightPress(int userID) {
    if (getNetState() != NET_LAYER_IDLE || isPaused()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    UIScene* scene = hub();
    if (!scene) return;
    // With no attempt left the dialog opens with true; chargeDuelPress opens the same dialog with
    // false.
    if (PlayerManager::getInstance()->getDuelTimes() < 1)
        scene->showDuelAlertDialog(true);
    else
        scene->showDuelConfirmLayer(userID);
}

void ArenaLayer::refreshPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE || isPaused()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // The old opponents disappear before the request goes out, so none can be pressed while a new
    // list is on its way.
    hideRows();
    sendNetMessage(MSG_DUEL_SEARCH, engine::VariantMap{{"refresh", 1}});
}

void ArenaLayer::chargeDuelPress(engine::Ref*) {
    UIScene* scene = hub();
    if (!scene) return;
    // At the daily maximum there is nothing to charge: with a maximum of 5, 5 attempts show the
    // full notice and 4 the charge dialog.
    if (PlayerManager::getInstance()->getDuelTimes() >= PvpReply::maxBattles())
        scene->showDuelAlertFullDialog();
    else
        scene->showDuelAlertDialog(false);
}

void ArenaLayer::backButtonPressed(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE || isPaused()) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (UIScene* scene = hub()) scene->showDuelLayer();
}
