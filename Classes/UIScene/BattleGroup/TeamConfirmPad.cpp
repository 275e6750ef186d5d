/*
 * Shows one animal of a team from one of three sources: the player's list, a friend's entry or
 * another player's description. Each setup method records the list id, fills the icon and then
 * calls showIcon, while setupNull hides it. The icon's visibility is the pad's only mark of being
 * empty, and presses and holds test it first.
 */
#include "UIScene/BattleGroup/TeamConfirmPad.h"

#include "Core/Frame/UILayer.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"

TeamConfirmPad* TeamConfirmPad::create() { return engine::createAndInit<TeamConfirmPad>(); }

AnimalIconItem* TeamConfirmPad::icon() const { return dynamic_cast<AnimalIconItem*>(getChildByTag(kIconTag)); }

// A pad whose layout has no icon child counts as empty too.
bool TeamConfirmPad::isShowingAnimal() const {
    AnimalIconItem* shown = icon();
    return shown && shown->isVisible();
}

void TeamConfirmPad::showIcon() {
    if (AnimalIconItem* shown = icon()) {
        shown->setSortType(SORT_TYPE_LEVEL);
        shown->setVisible(true);
    }
}

void TeamConfirmPad::setupWithListID(int listID, bool flag) {
    _listID = listID;
    if (AnimalIconItem* shown = icon()) shown->setupWithListID(listID, flag);
    showIcon();
}

void TeamConfirmPad::setupWithFriendDesc(const engine::VariantMap& friendDesc, bool) {
    // Clears the id of an animal shown earlier, since a friend's animal has no place in the
    // player's list.
    _listID = -1;
    if (AnimalIconItem* shown = icon()) shown->setupWithFriendProp(friendDesc);
    showIcon();
}

void TeamConfirmPad::setupWithDuelDesc(const engine::VariantList& animalDesc, bool) {
    _listID = -1;
    if (AnimalIconItem* shown = icon()) shown->setupWithAnimalDesc(animalDesc);
    showIcon();
}

// The list id keeps its last value here, so ask isShowingAnimal() whether the pad is empty, not
// getListID().
void TeamConfirmPad::setupNull() {
    if (AnimalIconItem* shown = icon()) shown->setVisible(false);
}

bool TeamConfirmPad::itemPress() {
    if (!isShowingAnimal() || !IconTouchItem::itemPress()) return false;
    // Keeps the pad alive until the delegate returns.
    engine::RefPtr<TeamConfirmPad> self(this);
    SoundController::getInstance()->playUIButtonOKSound();
    getPressDelegate()->itemPressed(this);
    return true;
}

bool TeamConfirmPad::itemHold() {
    if (!isShowingAnimal() || !IconTouchItem::itemHold()) return false;
    engine::RefPtr<TeamConfirmPad> self(this);
    SoundController::getInstance()->playUIButtonOKSound();
    getHoldDelegate()->itemHold(this);
    return true;
}
