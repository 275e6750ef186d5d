#pragma once
// A tier icon with the tier's season rewards from the league award list:
// node 0 the honour-points text, 1 diamonds, 2 gold, 3 the material. A tier
// the award list does not hold shows no rewards.
//
// Ownership as LeagueIcon. Main thread only.

#include "UIScene/BattleGroup/LeagueIcon.h"

class LeagueRewardIcon : public LeagueIcon {
public:
    enum Tag { kHonorTag = 0, kDiamondTag = 1, kGoldTag = 2, kMaterialTag = 3 };

    static LeagueRewardIcon* create();
    void setupWithLeague(int tier) override;
};
