#pragma once
// The team builders' list view: the animal grid of WareHouseScroll (type 0)
// or a column of assisting-friend rows (type 1). Extra integer custom
// properties: "upFriendHeight", "downFriendHeight", "friendPadPosX".
//
// Ownership as WareHouseScroll; the row getters hand out pointers into the
// container.

#include "Core/Widgets/WareHouseScroll.h"

class AnimalIconItem;

enum _TeamScrollType {
    TEAM_SCROLL_ANIMAL = 0,
    TEAM_SCROLL_FRIEND = 1,
};

class TeamScroll : public WareHouseScroll {
public:
    static TeamScroll* create();

    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;
    void arrangeItemOrder(int position, int tag) override;

    WIDGET_PROPERTY(int, _scrollType, ScrollType)
    WIDGET_PROPERTY(int, _upFriendHeight, UpFriendHeight)
    WIDGET_PROPERTY(int, _downFriendHeight, DownFriendHeight)
    WIDGET_PROPERTY(int, _friendPadPosX, FriendPadPosX)

    // Type 0 the grid's sizing; type 1 the view's width by upFriendHeight +
    // count rows of downFriendHeight; other types nothing.
    void setupContainerByCount(int count);
    engine::Node* getFriendPad(int tag) const;
    // The row's icon, or null (no such row, or a row without an icon).
    AnimalIconItem* getFriendAnimalIcon(int tag) const;
    int getFriendCount() const { return _friendCount; }

private:
    int _friendCount = 0;
};
