#pragma once
// One ranked player: node 0 the player's animal, 1 the nickname, 2 the rank
// badge, 3 the cups, 4 the tier icon (optional). The player's own entry
// runs "arrange_self" whatever its rank; others run their place's timeline.
// A press passes the base test and tells the page, with no sound of its own.
//
// Ownership: a row of the page's DuelScroll; the delegates are not owned.
// Main thread only.

#include "Core/Widgets/IconTouchItem.h"
#include "engine/base/Variant.h"

class DuelBar : public IconTouchItem {
public:
    enum Tag { kIconTag = 0, kNameTag = 1, kRankTag = 2, kCupTag = 3, kLeagueTag = 4 };

    static DuelBar* create();

    virtual int getUserID() const { return _userID; }
    virtual void setUserID(int id) { _userID = id; }
    virtual void setupWithDesc(const engine::VariantMap& entry, int rank);
    bool itemPress() override;

protected:
    int _userID = 0;
};
