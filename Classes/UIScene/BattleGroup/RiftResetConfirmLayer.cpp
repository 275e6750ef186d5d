/*
 * Asks for confirmation and, on OK, has the server reset the rift. okPress only sends the request;
 * the local reset and the move to a fresh rift page wait for messageReceieved. Both buttons ignore
 * presses unless the net state is idle.
 */
#include "UIScene/BattleGroup/RiftResetConfirmLayer.h"

#include "Core/Frame/HubScene.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "GameModes/RiftManager.h"
#include "Network/NetManager.h"
#include "UIScene/BattleGroup/ReplyFields.h"

RiftResetConfirmLayer* RiftResetConfirmLayer::create() { return engine::createAndInit<RiftResetConfirmLayer>(); }

engine::MenuHandler RiftResetConfirmLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    if (name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return {};
}

void RiftResetConfirmLayer::setupWithScene(HubScene* scene) {
    AlertDialogNet::setupWithScene(scene);
    widgets::runTimeline(this,
                         RiftManager::getInstance()->getLeftResetCount() != 0 ? "arrange_normal" : "arrange_empty");
}

void RiftResetConfirmLayer::okPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    // The dialog stays open after sending, and the OK sound waits until the reply is accepted.
    // With no reset left, OK plays it at once and goes back.
    if (RiftManager::getInstance()->getLeftResetCount() >= 1) {
        sendNetMessage(MSG_RIFT_RESET);
        return;
    }
    SoundController::getInstance()->playUIButtonOKSound();
    if (HubScene* scene = getScene()) scene->returnFromDialog();
}

void RiftResetConfirmLayer::cancelPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (HubScene* scene = getScene()) scene->returnFromDialog();
}

void RiftResetConfirmLayer::messageReceieved() {
    const engine::VariantMap reply = NetManager::getInstance()->getReceieveBody();
    // An error leaves the local rift record as it was and does not set the state back to idle.
    if (replies::raiseFatalError(reply)) return;
    SoundController::getInstance()->playUIButtonOKSound();
    setNetState(NET_DIALOG_IDLE);
    // Resetting before showRiftLayer means the new page opens with the local record already reset.
    RiftManager::getInstance()->resetTeamRiftInfo();
    if (HubScene* scene = getScene()) scene->showRiftLayer();
}
