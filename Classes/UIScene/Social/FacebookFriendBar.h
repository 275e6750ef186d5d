#pragma once
// The row of one social-network friend who plays the game
// ("Elm_FacebookFriendBar.uilx", "Elm_FacebookFriendBarShort.uilx"): the
// friend row plus child 7 the social name and child 8 the profile picture,
// which the Facebook controller delivers through notify.
//
// Ownership as FriendBar; the row leaves the controller's receivers when it
// is destroyed, so a picture that arrives later finds nothing.

#include <string>

#include "Platform/FacebookIconReceiver.h"
#include "UIScene/BattleGroup/TeamLayer/FriendBar.h"

class FacebookFriendBar : public FriendBar, public FacebookIconReceiver {
public:
    enum FacebookChildTag { kFacebookNameTag = 7, kPictureTag = 8 };

    static FacebookFriendBar* create();
    ~FacebookFriendBar() override;

    // The friend row, then "serverid", "facebookname", "facebook" and the
    // picture request.
    void setupWithFriendInfo(engine::VariantMap& entry) override;
    bool notify(const std::string& facebookId, engine::Texture2D* texture) override;

    WIDGET_PROPERTY(int, _friendServerID, FriendServerID)
    WIDGET_PROPERTY(std::string, _friendFacebookID, FriendFacebookID)
};

// Shows the picture on the sprite with the rectangle (0, 0) of the sprite's
// current content size; false when the node is not a sprite.
bool showFacebookPicture(engine::Node* sprite, engine::Texture2D* texture);
