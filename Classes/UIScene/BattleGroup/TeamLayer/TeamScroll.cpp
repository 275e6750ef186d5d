/*
 * Extends the warehouse grid with a second layout, a single column of friend rows, and chooses
 * between them by scroll type. The type and the row measures must be set before sizing, and sizing
 * must come before placing rows, because row positions are counted from the stored friend count.
 */
#include "UIScene/BattleGroup/TeamLayer/TeamScroll.h"

#include "UIScene/BattleGroup/TeamLayer/FriendBar.h"

TeamScroll* TeamScroll::create() { return engine::createAndInit<TeamScroll>(); }

bool TeamScroll::onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) {
    if (target != this) return false;
    if (name == "upFriendHeight")
        setUpFriendHeight(value.asInt());
    else if (name == "downFriendHeight")
        setDownFriendHeight(value.asInt());
    else if (name == "friendPadPosX")
        setFriendPadPosX(value.asInt());
    else
        return WareHouseScroll::onAssignCustomProperty(target, name, value);
    return true;
}

// With upFriendHeight 20, downFriendHeight 100 and 3 friends the container is 20 + 3 * 100 = 320
// high. A negative count is taken as 0.
void TeamScroll::setupContainerByCount(int count) {
    if (count < 0) count = 0;
    if (getScrollType() == TEAM_SCROLL_ANIMAL) {
        WareHouseScroll::setupContainerByCount(static_cast<uint64_t>(count));
        return;
    }
    if (getScrollType() != TEAM_SCROLL_FRIEND) return;
    _friendCount = count;
    const float width = static_cast<float>(static_cast<int>(getViewSize().width));
    resizeContainer(engine::Size(width, static_cast<float>(getUpFriendHeight() + count * getDownFriendHeight())));
}

void TeamScroll::arrangeItemOrder(int position, int tag) {
    if (getScrollType() == TEAM_SCROLL_ANIMAL) {
        WareHouseScroll::arrangeItemOrder(position, tag);
        return;
    }
    if (getScrollType() != TEAM_SCROLL_FRIEND) return;
    engine::Node* row = getItemByTag(tag);
    if (!row) return;
    // Y grows upwards, so position 0 is the top row: with 3 rows of 100 the positions 0, 1 and 2
    // land at 300, 200 and 100.
    row->setPosition(static_cast<float>(getFriendPadPosX()),
                     static_cast<float>((_friendCount - position) * getDownFriendHeight()));
}

engine::Node* TeamScroll::getFriendPad(int tag) const { return getItemByTag(tag); }

AnimalIconItem* TeamScroll::getFriendAnimalIcon(int tag) const {
    auto* row = dynamic_cast<FriendBar*>(getItemByTag(tag));
    return row ? row->getIconItem() : nullptr;
}
