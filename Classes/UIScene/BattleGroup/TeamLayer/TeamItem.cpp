/*
 * A team cell that shows either an owned animal, chosen by list id, or a friend's animal, taken
 * from a description map; setBlank hides the icon until one of the two setups shows it again.
 */
#include "UIScene/BattleGroup/TeamLayer/TeamItem.h"

#include "Core/Widgets/AnimalIconItem.h"

TeamItem* TeamItem::create() { return engine::createAndInit<TeamItem>(); }

bool TeamItem::init() {
    if (!WareHouseItemAnimal::init()) return false;
    _friendPlayerID = -1;
    setCascadeOpacityEnabled(true);
    return true;
}

void TeamItem::setupItemStatusWithListID(int listID, bool flag) {
    WareHouseItemAnimal::setupItemStatusWithListID(listID, flag);
    if (!_iconItem) return;
    _iconItem->setVisible(true);
    _iconItem->setSortType(4);
}

void TeamItem::setupWithFriendDesc(const engine::VariantMap& desc) {
    _friendDesc = desc;
    setHasFriend(!desc.empty());
    // An empty description resets the cell to no friend, id -1, yet the icon is still set up and
    // shown.
    setFriendPlayerID(desc.empty() ? -1 : engine::lookup(desc, "userid").asInt());
    cacheIcon();
    if (!_iconItem) return;
    _iconItem->setupWithFriendProp(desc);
    _iconItem->setVisible(true);
    if (!desc.empty()) _iconItem->setSortType(4);
}

void TeamItem::setBlank() {
    cacheIcon();
    if (_iconItem) _iconItem->setVisible(false);
}
