/*
 * Extends the friend row with a server id, a Facebook name and a profile picture that arrives
 * through notify. The helper that puts a texture on a sprite is a free function because the
 * Facebook bar uses it too.
 */
#include "UIScene/Social/FacebookFriendBar.h"

#include "Core/LabelText.h"
#include "Platform/FacebookController.h"
#include "engine/controls/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

FacebookFriendBar* FacebookFriendBar::create() { return engine::createAndInit<FacebookFriendBar>(); }

FacebookFriendBar::~FacebookFriendBar() { FacebookController::getInstance()->removeReceiver(this); }

void FacebookFriendBar::setupWithFriendInfo(engine::VariantMap& entry) {
    FriendBar::setupWithFriendInfo(entry);
    setFriendServerID(engine::lookup(entry, "serverid").asInt());
    LabelText::set(getChildByTag(kFacebookNameTag), engine::lookup(entry, "facebookname").asString());
    // The id is stored before the picture is requested: notify compares with it and would refuse a
    // picture delivered during the request itself.
    setFriendFacebookID(engine::lookup(entry, "facebook").asString());
    FacebookController::getInstance()->setFrameOfFacebookIcon(this, getFriendFacebookID());
}

bool FacebookFriendBar::notify(const std::string& facebookId, engine::Texture2D* texture) {
    if (facebookId != getFriendFacebookID()) return false;
    return showFacebookPicture(getChildByTag(kPictureTag), texture);
}

bool showFacebookPicture(engine::Node* node, engine::Texture2D* texture) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite || !texture) return false;
    // Read before the frame is replaced. A sprite of 50 by 50 takes the texture's rectangle from
    // (0, 0) to (50, 50), whatever the size of the texture.
    const engine::Size size = sprite->getContentSize();
    sprite->setSpriteFrame(
        engine::SpriteFrame::create(texture->getName(), engine::Rect(0, 0, size.width, size.height)));
    return true;
}
