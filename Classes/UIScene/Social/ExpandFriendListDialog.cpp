/*
 * Fills the dialog from the player's diamond balance and the price in the constants. Set-up runs
 * the base set-up and then one refresh, which picks the visible child, writes the balance and
 * updates the hub's navigator; the header's store callback runs the same refresh.
 */
#include "UIScene/Social/ExpandFriendListDialog.h"

#include "Core/DataManager.h"
#include "Core/LabelText.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Economy/NavigatorLayer.h"
#include "UIScene/UIScene.h"

ExpandFriendListDialog* ExpandFriendListDialog::create() { return engine::createAndInit<ExpandFriendListDialog>(); }

void ExpandFriendListDialog::setupWithScene(HubScene* scene) {
    AlertDialogNet::setupWithScene(scene);
    updateArrange();
}

void ExpandFriendListDialog::updateArrange() {
    const int diamonds = PlayerManager::getInstance()->getPlayerDiamond();
    // Exactly the price is enough: at a price of 10, a balance of 10 shows child 0 and 9 shows
    // child 1.
    const bool enough = diamonds >= DataManager::getInstance()->getConstantParam("DIAMOND_EXPEND_FRIEND_PRICE").asInt();
    if (engine::Node* state = getChildByTag(kStateTag)) {
        if (engine::Node* rich = state->getChildByTag(0)) rich->setVisible(enough);
        if (engine::Node* poor = state->getChildByTag(1)) poor->setVisible(!enough);
    }
    LabelText::set(getChildByTag(kDiamondLabelTag), std::to_string(diamonds));
    if (auto* hub = dynamic_cast<UIScene*>(getScene()))
        if (auto* nav = dynamic_cast<NavigatorLayer*>(hub->getNavLayer())) nav->updateAllState();
}
