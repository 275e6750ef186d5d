/*
 * Shows one of the player's animals with its stats and moves the pad between its selected,
 * unselected and locked looks. Each arrange method runs a timeline and sets the lock flag to
 * match, and itemPress and itemHold read that flag before telling their delegates.
 */
#include "UIScene/BattleGroup/TeamConfigPad.h"

#include <string>

#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"

TeamConfigPad* TeamConfigPad::create() { return engine::createAndInit<TeamConfigPad>(); }

AnimalIconItem* TeamConfigPad::icon() const { return dynamic_cast<AnimalIconItem*>(getChildByTag(kIconTag)); }

// The list id is the key for the four stats and the icon alike, so the labels and the icon
// describe the same animal. Selecting also unlocks a pad that was locked before.
void TeamConfigPad::arrangePadSelect(int listID, bool isLeader) {
    _padListID = listID;
    _isLeader = isLeader;
    PlayerManager* player = PlayerManager::getInstance();
    LabelText::set(getChildByTag(kHPTag), std::to_string(player->getAnimalHPByListID(listID)));
    LabelText::set(getChildByTag(kAttackTag), std::to_string(player->getAnimalAttackByListID(listID)));
    LabelText::set(getChildByTag(kDefendTag), std::to_string(player->getAnimalDefendByListID(listID)));
    LabelText::set(getChildByTag(kRecoverTag), std::to_string(player->getAnimalRecoverByListID(listID)));
    if (AnimalIconItem* shown = icon()) {
        shown->setupWithListID(listID, false);
        shown->setSortType(SORT_TYPE_LEVEL);
    }
    widgets::runTimeline(this, "arrange_select");
    _locked = false;
}

// Changes the look and the lock but keeps the list id, the leader flag and the stats of the last
// selection.
void TeamConfigPad::arrangePadUnSelect() {
    widgets::runTimeline(this, "arrange_unselect");
    _locked = false;
}

void TeamConfigPad::arrangePadLockMiddle() {
    widgets::runTimeline(this, "arrange_lock_middle");
    _locked = true;
}

void TeamConfigPad::arrangePadLockFinal() {
    widgets::runTimeline(this, "arrange_lock_final");
    _locked = true;
}

bool TeamConfigPad::itemPress() {
    if (_locked || !IconTouchItem::itemPress()) return false;
    // Holds a reference so that the pad outlives the delegate's call, even if the page drops the
    // pad in response.
    engine::RefPtr<TeamConfigPad> self(this);
    SoundController::getInstance()->playUIButtonOKSound();
    getPressDelegate()->itemPressed(this);
    return true;
}

// The base class's own hold test is not run here, so the hold delegate is checked for null in this
// method.
bool TeamConfigPad::itemHold() {
    // The press test, as the pad's holds go to the same page.
    if (_locked || !IconTouchItem::itemPress() || !getHoldDelegate()) return false;
    engine::RefPtr<TeamConfigPad> self(this);
    SoundController::getInstance()->playUIButtonOKSound();
    getHoldDelegate()->itemHold(this);
    return true;
}
