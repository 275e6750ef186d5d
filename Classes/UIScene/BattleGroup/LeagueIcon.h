#pragma once
// The league tier icon: tiers 0 to 4 run "arrange_0" to "arrange_4" of the
// icon's own layout, any other value hides it; running a tier does not show
// a hidden icon again. The publisher edition only shows the icon.
//
// Ownership: built from its layout by the page or row that holds it. Main
// thread only.

#include "engine/scene/Sprite.h"

class LeagueIcon : public engine::Sprite {
public:
    static constexpr int kTierCount = 5;

    static LeagueIcon* create();
    virtual void setupWithLeague(int tier);

    // The tier of the last set-up (any value).
    int getTier() const { return _tier; }

protected:
    int _tier = -1;
};
