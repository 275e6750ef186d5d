/*
 * Fills a row for a friend, for another player offered by the server, or for nobody, and reports
 * presses and holds to the delegates. Both filled kinds go through setupCommon for what they
 * share, then set their own wait and marks. The row also carries the wait and user id as
 * properties, so a page can read them from the row it is handed.
 */
#include "UIScene/BattleGroup/TeamLayer/FriendBar.h"

#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

FriendBar* FriendBar::create() { return engine::createAndInit<FriendBar>(); }

namespace {

// Tolerates a missing node, so a layout may leave out a mark or label.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

void FriendBar::setupCommon(const engine::VariantMap& entry) {
    widgets::runTimeline(this, "arrange_friend_expire");
    // Becomes null when child 0 is of another type, and the row is then filled without an icon.
    _iconItem = dynamic_cast<AnimalIconItem*>(getChildByTag(kIconTag));
    if (_iconItem) {
        _iconItem->setVisible(true);
        _iconItem->setupWithFriendProp(entry);
    }
    LabelText::set(getChildByTag(kNameTag), engine::lookup(entry, "nickname").asString());
    setFriendUserID(engine::lookup(entry, "userid").asInt());
    // The lookup's result is shown one higher: a result of 4 reads as level 5.
    const int level = PlayerManager::getInstance()->getPlayerLevelByExp(engine::lookup(entry, "userexp").asInt()) + 1;
    LabelText::set(getChildByTag(kLevelTag), engine::formatText("%d", level));
}

void FriendBar::setupWithFriendInfo(engine::VariantMap& entry) {
    setupCommon(entry);
    setTime(engine::lookup(entry, "time").asInt());
    // A wait of 1 second already counts as waiting; at 0 or below the mark and the label are both
    // hidden, and the label keeps its old text unseen.
    const bool waiting = getTime() >= 1;
    show(getChildByTag(kWaitMarkTag), waiting);
    show(getChildByTag(kWaitTag), waiting);
    if (waiting)
        LabelText::set(getChildByTag(kWaitTag), LocalizationManager::getInstance()->getFormatTimeBySeconds(getTime()));
    show(getChildByTag(kFriendMarkTag), true);
}

void FriendBar::setupWithRandomFriendInfo(engine::VariantMap& entry) {
    setupCommon(entry);
    setTime(kNoWait);
    setFacebookID(0);
    show(getChildByTag(kFriendMarkTag), false);
    show(getChildByTag(kWaitMarkTag), false);
    show(getChildByTag(kWaitTag), false);
}

// The icon stays a child but is hidden, and getIconItem() returns null from here until the row is
// filled again. The name, level and marks are left as they are.
void FriendBar::setupEmptyBar() {
    // Rows that hold a picture at child 0 keep it.
    if (auto* icon = dynamic_cast<AnimalIconItem*>(getChildByTag(kIconTag))) icon->setVisible(false);
    _iconItem = nullptr;
    setFriendUserID(-1);
    setTime(kNoWait);
}

bool FriendBar::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    getPressDelegate()->itemPressed(this);
    return true;
}

bool FriendBar::itemHold() {
    if (!IconTouchItem::itemHold()) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    getHoldDelegate()->itemHold(this);
    return true;
}
