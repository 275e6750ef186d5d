#pragma once
// The opponent dialog for a social-network friend on another server: the
// base dialog plus the friend's network name (node 6) and server name (7).

#include "UIScene/BattleGroup/DuelPlayerInfoLayer.h"

class FacebookDuelPlayerInfoLayer : public DuelPlayerInfoLayer {
public:
    enum Tag { kFacebookNameTag = 6, kServerNameTag = 7 };

    static FacebookDuelPlayerInfoLayer* create();
    void setupWithScene(HubScene* scene) override;
};
