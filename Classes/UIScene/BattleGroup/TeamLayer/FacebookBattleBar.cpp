/*
 * Fills the player's own row: setupBar resets the friend fields, then requests the picture and
 * sets the name, and notify shows a picture delivered for the player's id.
 */
#include "UIScene/BattleGroup/TeamLayer/FacebookBattleBar.h"

#include "Core/LabelText.h"
#include "Platform/FacebookController.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Social/FacebookFriendBar.h"

FacebookBattleBar* FacebookBattleBar::create() { return engine::createAndInit<FacebookBattleBar>(); }

// Without this the controller could be left with a pointer to a destroyed row.
FacebookBattleBar::~FacebookBattleBar() { FacebookController::getInstance()->removeReceiver(this); }

void FacebookBattleBar::setupBar() {
    setupEmptyBar();
    PlayerManager* player = PlayerManager::getInstance();
    FacebookController::getInstance()->setFrameOfFacebookIcon(this, player->getFacebookID());
    LabelText::set(getChildByTag(kNameTag), player->getFacebookName());
}

bool FacebookBattleBar::notify(const std::string& facebookId, engine::Texture2D* texture) {
    if (facebookId != PlayerManager::getInstance()->getFacebookID()) return false;
    return showFacebookPicture(getChildByTag(kPictureTag), texture);
}
