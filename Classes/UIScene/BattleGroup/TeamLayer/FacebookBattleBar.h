#pragma once
// The player's own row at the top of the social-network assisting friends
// ("Elm_FacebookBattleBar.uilx"): child 0 the profile picture, 1 the name.
// It has no icon, so it sorts first, and no press target, so it cannot be
// chosen.
//
// Ownership as FriendBar; the row leaves the controller's receivers when it
// is destroyed.

#include <string>

#include "Platform/FacebookIconReceiver.h"
#include "UIScene/BattleGroup/TeamLayer/FriendBar.h"

class FacebookBattleBar : public FriendBar, public FacebookIconReceiver {
public:
    enum FacebookChildTag { kPictureTag = 0, kNameTag = 1 };

    static FacebookBattleBar* create();
    ~FacebookBattleBar() override;

    void setupBar();
    // Takes only the player's own picture.
    bool notify(const std::string& facebookId, engine::Texture2D* texture) override;
};
