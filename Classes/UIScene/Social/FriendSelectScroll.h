#pragma once
// The vertical list of friend rows; a row's tag is its index in the source
// list.
//
// Ownership as VerticalScrollView; the getters hand out pointers into the
// container, valid while the row stays in it.

#include "Core/Widgets/VerticalScrollView.h"

class AnimalIconItem;
class FriendBar;

class FriendSelectScroll : public VerticalScrollView {
public:
    static FriendSelectScroll* create();

    FriendBar* getFriendPad(int tag) const;
    // The row's leader icon, null without such a row.
    AnimalIconItem* getAnimalPad(int tag) const;
};
