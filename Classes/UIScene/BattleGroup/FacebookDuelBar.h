#pragma once
// A friend ranking row: the ranked player's server id, and for a friend on
// the social network node 7 (the marker), node 5 (the network name) and
// node 6 (the profile picture, asked of the Facebook controller).
//
// Ownership as DuelBar; the row withdraws from the controller when it is
// destroyed, so a late picture does not reach it. Main thread only.

#include <string>

#include "Platform/FacebookIconReceiver.h"
#include "UIScene/BattleGroup/DuelBar.h"

class FacebookDuelBar : public DuelBar, public FacebookIconReceiver {
public:
    enum Tag { kFacebookNameTag = 5, kPictureTag = 6, kFriendMarkTag = 7 };

    static FacebookDuelBar* create();
    ~FacebookDuelBar() override;

    void setupWithDesc(const engine::VariantMap& entry, int rank) override;
    bool notify(const std::string& facebookId, engine::Texture2D* texture) override;

    int getServerID() const { return _serverID; }
    const std::string& getFacebookID() const { return _facebookID; }

private:
    int _serverID = -1;
    std::string _facebookID;
};
