/*
 * Buys new attempts for the stage in _stageKey and spreads the result. okPress sends the reset
 * request, and messageReceieved lets the base handle a reply before acting on it. On a reset reply
 * the pop-up gets its attempts, the diamonds and navigator are updated, and the dialog closes
 * last.
 */
#include "UIScene/BattleGroup/EliteStageRefresh.h"

#include "Core/Frame/HubScene.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/EliteAttemptsView.h"
#include "UIScene/BattleGroup/ReplyFields.h"
#include "UIScene/BattleGroup/StageLayer.h"
#include "UIScene/Economy/ExchangePress.h"
#include "engine/base/Log.h"

EliteStageRefresh* EliteStageRefresh::create() { return engine::createAndInit<EliteStageRefresh>(); }

engine::MenuHandler EliteStageRefresh::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    if (name == "shopPress") return [this](engine::Ref* sender) { shopPress(sender); };
    // The layout's close button: it waits for a pending purchase like the others.
    if (name == "cancelPress") return [this](engine::Ref* sender) { closePress(sender); };
    return VipExchangeDialog::onResolveMenuItemSelector(target, name);
}

void EliteStageRefresh::setupWithScene(HubScene* scene, int stageKey, StageLayer* stageLayer) {
    // The cast picks the other overload; without it the call would match this one again and
    // recurse without end.
    setupWithScene(scene, stageKey, static_cast<EliteAttemptsView*>(stageLayer));
}

void EliteStageRefresh::setupWithScene(HubScene* scene, int stageKey, EliteAttemptsView* stagePopUp) {
    // Both fields are set before the base setup, so whatever asks getStageID during it already
    // sees this stage.
    _stageKey = stageKey;
    _stagePopUp = stagePopUp;
    VipExchangeDialog::setupWithScene(scene);
}

void EliteStageRefresh::okPress(engine::Ref*) {
    exchange::press(this, MSG_RESET_CHALLENGE_TIMES, engine::VariantMap{{"stageid", _stageKey}});
}

void EliteStageRefresh::shopPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (HubScene* scene = getScene()) scene->showInstantShop(this);
}

void EliteStageRefresh::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    // The body and the id are taken before the base runs, so its handling cannot change what is
    // tested below.
    const engine::VariantMap reply = net->getReceieveBody();
    const _MsgEnum id = net->getReceievePara();
    // The base takes the exchange reply and sends an "errno" to the fatal path.
    VipExchangeDialog::messageReceieved();
    // If the base leaves the dialog in another state than idle, the reply is not treated as a
    // purchase.
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (id != MSG_RESET_CHALLENGE_TIMES) return;
    if (_stagePopUp) _stagePopUp->setupChanllengeTime(replies::intOf(reply, "challengetimes"));
    PlayerManager* player = PlayerManager::getInstance();
    // A reply without "jewel" falls back to the current count, which leaves the balance as it was.
    player->setDiamond(replies::intOf(reply, "jewel", player->getPlayerDiamond()));
    HubScene* scene = getScene();
    if (!scene) return;
    scene->updateNavigatorState();
    // Closing comes last, so no member is used after the dialog has been dismissed. The flag
    // decides whether another dialog is returned to.
    if (getFromDialog())
        scene->returnFromDialogToDialog();
    else
        scene->returnFromDialog();
}
