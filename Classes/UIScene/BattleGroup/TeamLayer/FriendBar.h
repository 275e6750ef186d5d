#pragma once
// The row of one player who can assist in a battle ("Elm_FriendBarShort.uilx"
// in the team builders): child 0 the leader animal's AnimalIconItem, 1 the
// name, 2 the remaining wait, 3 the friend mark, 4 the level, 6 the wait
// mark; timeline "arrange_friend_expire". Presses report itemPressed(row)
// to the press target; holds play the OK sound and report itemHold(row).
//
// Ownership as IconTouchItem; the icon is a child of the row (null on an
// empty row).

#include <cstdint>

#include "Core/Widgets/IconTouchItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Variant.h"

class AnimalIconItem;

class FriendBar : public IconTouchItem {
public:
    enum ChildTag { kIconTag = 0, kNameTag = 1, kWaitTag = 2, kFriendMarkTag = 3, kLevelTag = 4, kWaitMarkTag = 6 };
    // The wait of a player who is not a friend, and of an empty row.
    static constexpr int kNoWait = 1000000000;

    static FriendBar* create();

    bool itemPress() override;
    bool itemHold() override;

    // A friend entry ("nickname", "userid", "userexp", "time", "petdesc").
    virtual void setupWithFriendInfo(engine::VariantMap& entry);
    WIDGET_PROPERTY(int, _time, Time)
    WIDGET_PROPERTY(int, _friendUserID, FriendUserID)
    WIDGET_PROPERTY(int64_t, _facebookID, FacebookID)

    // Another player offered by the server: no wait, no friend mark.
    void setupWithRandomFriendInfo(engine::VariantMap& entry);
    void setupEmptyBar();
    AnimalIconItem* getIconItem() const { return _iconItem; }

protected:
    // Timeline, icon, name, user id and level of both kinds of entry.
    void setupCommon(const engine::VariantMap& entry);

    AnimalIconItem* _iconItem = nullptr;
};
