/*
 * Gives typed access to the friend rows of the list.
 */
#include "UIScene/Social/FriendSelectScroll.h"

#include "UIScene/BattleGroup/TeamLayer/FriendBar.h"

FriendSelectScroll* FriendSelectScroll::create() { return engine::createAndInit<FriendSelectScroll>(); }

// Null both for a missing tag and for an item that is not a FriendBar.
FriendBar* FriendSelectScroll::getFriendPad(int tag) const { return dynamic_cast<FriendBar*>(getItemByTag(tag)); }

AnimalIconItem* FriendSelectScroll::getAnimalPad(int tag) const {
    FriendBar* row = getFriendPad(tag);
    return row ? row->getIconItem() : nullptr;
}
