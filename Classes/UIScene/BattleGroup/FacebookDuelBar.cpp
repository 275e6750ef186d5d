/*
 * Adds a Facebook name and picture to a duel row whose player is a friend. setupWithDesc asks
 * FacebookController for the picture, which arrives through notify; the destructor removes the row
 * as a receiver so that a late picture cannot reach it.
 */
#include "UIScene/BattleGroup/FacebookDuelBar.h"

#include "Core/LabelText.h"
#include "Platform/FacebookController.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/controls/Texture2D.h"
#include "engine/scene/SpriteFrame.h"

using engine::lookup;

FacebookDuelBar* FacebookDuelBar::create() { return engine::createAndInit<FacebookDuelBar>(); }

FacebookDuelBar::~FacebookDuelBar() { FacebookController::getInstance()->removeReceiver(this); }

void FacebookDuelBar::setupWithDesc(const engine::VariantMap& entry, int rank) {
    // The base goes first, because the friend lookup below uses _userID, which is not set here.
    DuelBar::setupWithDesc(entry, rank);
    _serverID = lookup(entry, "serverid").asInt();
    PlayerManager* player = PlayerManager::getInstance();
    const bool isFriend = player->isFacebookFriendByFriend(_userID, _serverID);
    if (engine::Node* mark = getChildByTag(kFriendMarkTag)) mark->setVisible(isFriend);
    engine::Node* name = getChildByTag(kFacebookNameTag);
    engine::Node* picture = getChildByTag(kPictureTag);
    if (!isFriend) {
        if (name) name->setVisible(false);
        if (picture) picture->setVisible(false);
        return;
    }
    const engine::VariantMap desc = player->getFacebookFriendDescByFriendUserID(_userID, _serverID);
    LabelText::set(name, lookup(desc, "facebookname").asString());
    _facebookID = lookup(desc, "facebook").asString();
    FacebookController::getInstance()->setFrameOfFacebookIcon(this, _facebookID);
}

bool FacebookDuelBar::notify(const std::string& facebookId, engine::Texture2D* texture) {
    // A picture for another id is refused, as is a null texture.
    if (facebookId != _facebookID || !texture) return false;
    auto* picture = dynamic_cast<engine::Sprite*>(getChildByTag(kPictureTag));
    if (!picture) return false;
    const engine::Size& size = picture->getContentSize();
    // The region starts at the texture's origin and has the picture's current size: a 50 by 50
    // picture takes 50 by 50 from (0, 0).
    if (engine::SpriteFrame* frame =
            engine::SpriteFrame::create(texture->getName(), engine::Rect(0, 0, size.width, size.height)))
        picture->setSpriteFrame(frame);
    return true;
}
