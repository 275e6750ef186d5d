/*
 * Claims an assist reward from the server and applies the energy the reply brings. Opening with a
 * user and server id sends the request at once, while the limit state plays another timeline and
 * sends nothing. The reply handler puts the dialog back to idle, the state that the cancel and OK
 * handlers wait for.
 */
#include "UIScene/Social/FriendAssistRewardDialog.h"

#include "Core/Frame/HubScene.h"
#include "Core/Frame/SceneManager.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"

FriendAssistRewardDialog* FriendAssistRewardDialog::create() {
    return engine::createAndInit<FriendAssistRewardDialog>();
}

void FriendAssistRewardDialog::setupLimitStateWithScene(HubScene* scene) {
    AlertDialogNet::setupWithScene(scene);
    widgets::runTimeline(this, "arrange_limit");
}

void FriendAssistRewardDialog::setupWithScene(HubScene* scene, int userId, int serverId) {
    AlertDialogNet::setupWithScene(scene);
    widgets::runTimeline(this, "arrange_normal");
    sendNetMessage(MSG_ASSIST_REWARD, engine::VariantMap{{"serverid", serverId}, {"userid", userId}});
}

void FriendAssistRewardDialog::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap& body = net->getReceieveBody();
    auto error = body.find("errno");
    // A null errno counts as success. A real one returns before setNetState, so this handler does
    // not reopen the buttons.
    if (error != body.end() && !error->second.isNull()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return;
    }
    setNetState(NET_DIALOG_IDLE);
    // For a reply to another message the dialog still turns idle, but energy and navigator are
    // left alone.
    if (net->getReceievePara() != MSG_ASSIST_REWARD) return;
    // Without the new value the energy stays as it was.
    auto energy = body.find("curenergy");
    if (energy != body.end() && !energy->second.isNull())
        PlayerManager::getInstance()->setPlayerEnergy(energy->second.asInt());
    if (HubScene* hub = getScene()) hub->updateNavigatorState();
}

engine::MenuHandler FriendAssistRewardDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    // Closing before the claim is answered would lose the energy it brings.
    if (name == "cancelPress")
        return [this](engine::Ref* sender) {
            // The state is read at press time; testing it while binding would fix the answer for
            // good.
            if (getNetState() == NET_DIALOG_IDLE) cancelPress(sender);
        };
    if (name == "okPress")
        return [this](engine::Ref* sender) {
            if (getNetState() == NET_DIALOG_IDLE) okPress(sender);
        };
    return AlertDialogNet::onResolveMenuItemSelector(target, name);
}
