/*
 * Runs the PvP entry page: it requests the player's duel state, stores the reply for the other PvP
 * screens and opens them from its buttons. setupWithScene binds the buttons and sends the request,
 * and messageReceieved writes the player state, refreshes the page and sets it idle. The button
 * handlers act just while the page is idle and not paused.
 */
#include "UIScene/BattleGroup/DuelLayer.h"

#include <string>

#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/MenuItemColorButton.h"
#include "GameModes/DualManager.h"
#include "Network/NetManager.h"
#include "Platform/ThirdPartySDKManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/LeagueIcon.h"
#include "UIScene/BattleGroup/PvpReply.h"
#include "UIScene/GameStateHooks.h"
#include "UIScene/UIScene.h"

using engine::lookup;

DuelLayer* DuelLayer::create() { return engine::createAndInit<DuelLayer>(); }

// Null when the scene is of another class, so the button handlers test it before use.
UIScene* DuelLayer::hub() const { return dynamic_cast<UIScene*>(getScene()); }

engine::MenuHandler DuelLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "leaguePressed") return [this](engine::Ref* sender) { leaguePressed(sender); };
    if (name == "arenaPressed") return [this](engine::Ref* sender) { arenaPressed(sender); };
    if (name == "recordPressed") return [this](engine::Ref* sender) { recordPressed(sender); };
    return {};
}

// The page binds no controls, so each lookup gets an empty handler.
engine::ControlHandler DuelLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }

void DuelLayer::setupWithScene(HubScene* scene) {
    UILayerNet::setupWithScene(scene);
    // Gives the colour buttons their layer; menu children of other types are skipped.
    if (engine::Node* menu = getChildByTag(kMenuTag))
        for (engine::Node* child : menu->getChildren())
            if (auto* button = dynamic_cast<MenuItemColorButton*>(child)) button->setupWithLayer(this);
    // Shows the report flag already held, without waiting for the reply, which sets the badge
    // again.
    checkNewRecord();
    sendNetMessage(MSG_DUEL_INFO);
}

void DuelLayer::setupEmptyWitScene(HubScene* scene) { UILayerNet::setupWithScene(scene); }

// Reads the flag from the player state, so it has to be called again after that flag changes.
void DuelLayer::checkNewRecord() {
    if (engine::Node* badge = getChildByTag(kBadgeTag))
        badge->setVisible(PlayerManager::getInstance()->hasNewDuelReport());
}

void DuelLayer::messageReceieved() {
    const engine::VariantMap& body = NetManager::getInstance()->getReceieveBody();
    // A failed reply ends here, before the stored PvP state is overwritten.
    if (PvpReply::failed(body)) return;
    PlayerManager* player = PlayerManager::getInstance();
    player->setNewDuelReport(lookup(body, "isnewreport").asBool());
    player->setDuelCupCount(lookup(body, "cup").asInt());
    player->setDuelGroup(lookup(body, "pvpgroup").asInt());
    player->setDuelSearchCost(lookup(body, "gold").asInt());
    player->setDuelTimes(lookup(body, "curtimes").asInt());
    player->setLeagueTime(lookup(body, "cd").asInt());
    player->setSeasonID(lookup(body, "seasonid").asInt());
    player->setChampionAward(lookup(body, "season_awards_list").asList());
    // The history goes to the duel record, while the other fields go to the player state.
    DualManager::getInstance()->setLeagueHistory(lookup(body, "leaguehistory").asMap());

    // Tier and cups are read back from the player state, so this must follow the setters above.
    if (auto* league = dynamic_cast<LeagueIcon*>(getChildByTag(kLeagueTag)))
        league->setupWithLeague(player->getDuelGroup());
    LabelText::set(getChildByTag(kCupTag), std::to_string(player->getDuelCupCount()));
    checkNewRecord();
    // Comes after the state is stored, so a page opened from the buttons finds the new values.
    setNetState(NET_LAYER_IDLE);
    // Asked on every opening until the tutorial raises its step.
    if (player->getDuelTutorialStep() <= 0) gameStateHooks().startDuelTutorialPage();
}

void DuelLayer::leaguePressed(engine::Ref*) {
    // Tested before the sound, so a refused press stays silent.
    if (getNetState() != NET_LAYER_IDLE || isPaused()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    UIScene* scene = hub();
    if (!scene) return;
    // Group 0 is already a league: 0 opens the league page, while -1 goes on to the arena or the
    // league info page, depending on the build.
    if (PlayerManager::getInstance()->getDuelGroup() >= 0)
        scene->showLeagueLayer();
    else if (ThirdPartySDKManager::isVarnokVersion())
        scene->showArenaLayer();
    else
        scene->showLeagueInfoLayer();
}

void DuelLayer::arenaPressed(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE || isPaused()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // The arena opens whatever the player's group is, unlike the league button, which looks at it
    // first.
    if (UIScene* scene = hub()) scene->showArenaLayer();
}

void DuelLayer::recordPressed(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE || isPaused()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // The unread badge is not cleared here; it follows the flag in the player state.
    if (UIScene* scene = hub()) scene->showRecordLayer();
}
