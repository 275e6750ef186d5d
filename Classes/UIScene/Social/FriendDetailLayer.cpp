/*
 * Shows one friend's details and lets the player delete the friend or write a mail. Setup fills
 * the nodes from the description and keeps just the user id, which the delete request and the mail
 * check use later. Deleting takes two steps: deletePress plays the confirm timeline, then okPress
 * sends the request or cancelPress goes back. The button handlers do nothing unless the net state
 * is idle.
 */
#include "UIScene/Social/FriendDetailLayer.h"

#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/UIScene.h"

FriendDetailLayer* FriendDetailLayer::create() { return engine::createAndInit<FriendDetailLayer>(); }

void FriendDetailLayer::setupWithScene(HubScene* scene, const engine::VariantMap& desc) {
    AlertDialogNet::setupWithScene(scene);
    widgets::runTimeline(this, "arrange_normal");
    _friendUserID = engine::lookup(desc, "userid").asInt();
    if (auto* icon = dynamic_cast<AnimalIconItem*>(getChildByTag(kIconTag))) {
        icon->setupWithFriendProp(desc);
        // Sort code 4 is the one FriendBaseLayer maps to the level key.
        icon->setSortType(4);
    }
    LabelText::set(getChildByTag(kNameTag), engine::lookup(desc, "nickname").asString());
    // The lookup result is shown one higher: 4 appears as level 5.
    const int level = PlayerManager::getInstance()->getPlayerLevelByExp(engine::lookup(desc, "userexp").asInt()) + 1;
    LabelText::set(getChildByTag(kLevelTag), std::to_string(level));
    const int time = engine::lookup(desc, "time").asInt();
    // One second is enough to show the mark and the time. At 0 or below both are hidden and the
    // time label's text is not updated.
    const bool waiting = time >= 1;
    for (int tag : {kTimeMarkTag, kTimeTag})
        if (engine::Node* node = getChildByTag(tag)) node->setVisible(waiting);
    if (waiting)
        LabelText::set(getChildByTag(kTimeTag), LocalizationManager::getInstance()->getFormatTimeBySeconds(time));
}

void FriendDetailLayer::messageReceieved() {
    const engine::VariantMap body = NetManager::getInstance()->getReceieveBody();
    auto error = body.find("errno");
    // The key's presence alone marks an error. Returning here skips the sound and the close, so
    // this handler leaves the dialog open.
    if (error != body.end()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return;
    }
    // The friend leaves the list with the server's push, not here.
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->returnFromDialog();
}

void FriendDetailLayer::backButtonPressed(engine::Ref*) {
    // Closing waits for the idle state, so a pending delete still finds the dialog when its reply
    // arrives.
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->returnFromDialog();
}

void FriendDetailLayer::deletePress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    widgets::runTimeline(this, "arrange_delete_confirm");
}

void FriendDetailLayer::cancelPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    widgets::runTimeline(this, "arrange_normal");
}

void FriendDetailLayer::okPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    // Nothing on screen changes yet; the dialog closes in messageReceieved once the reply carries
    // no errno.
    sendNetMessage(MSG_DELETE_FRIEND, engine::VariantMap{{"userid", _friendUserID}});
}

void FriendDetailLayer::mailPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    // The friend may have left the list since the dialog opened, so friendship is checked again at
    // the press. If it is gone, the dialog closes without a sound and no mail page opens.
    if (!PlayerManager::getInstance()->isPlayerAlreadyFriend(_friendUserID)) {
        hub->returnFromDialog();
        return;
    }
    SoundController::getInstance()->playUIButtonOKSound();
    hub->showMailWriteLayer(3, _friendUserID);
}

engine::MenuHandler FriendDetailLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "backButtonPressed") return [this](engine::Ref* sender) { backButtonPressed(sender); };
    if (name == "deletePress") return [this](engine::Ref* sender) { deletePress(sender); };
    if (name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    if (name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    if (name == "mailPress") return [this](engine::Ref* sender) { mailPress(sender); };
    return {};
}
