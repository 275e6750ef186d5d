/*
 * Fills one equipment cell and filters its touches. Setup by list id or by equipment id looks up
 * the icon child afresh and hands it the id, while the in-use flag, set separately, decides in
 * itemPress whether the press delegate can hear of a release.
 */
#include "Core/Widgets/WareHouseItemEquip.h"

#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/EquipIconItem.h"
#include "engine/base/Log.h"

WareHouseItemEquip* WareHouseItemEquip::create() { return engine::createAndInit<WareHouseItemEquip>(); }

// Gives null when the child at tag 0 is absent or of another type, so the setup methods test the
// result.
void WareHouseItemEquip::cacheIcon() { _iconItem = dynamic_cast<EquipIconItem*>(getChildByTag(kIconTag)); }

void WareHouseItemEquip::setupItemStatus() { setupItemStatusWithListID(getTag()); }

void WareHouseItemEquip::setupItemStatusWithListID(int listID) {
    setListID(listID);
    cacheIcon();
    if (_iconItem) _iconItem->setupWithListID(listID);
}

void WareHouseItemEquip::setupItemStatusWithEquipID(int equipID) {
    setListID(-1);
    cacheIcon();
    if (_iconItem) _iconItem->setupWithEquipID(equipID);
}

void WareHouseItemEquip::setSellNumber(int number) {
    LabelText::set(getChildByTag(kSellNumberTag), engine::formatText("%d", number));
}

bool WareHouseItemEquip::itemPress() {
    // A worn piece answers every release with the disabled sound, even at
    // the end of a drag.
    if (getIsUse()) {
        SoundController::getInstance()->playUIButtonDisableSound();
        return false;
    }
    if (!IconTouchItem::itemPress()) return false;
    getPressDelegate()->itemPressed(this);
    return true;
}

// There is no in-use test here: a worn piece can still report a hold when the base class accepts
// it.
bool WareHouseItemEquip::itemHold() {
    if (!IconTouchItem::itemHold()) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    getHoldDelegate()->itemHold(this);
    return true;
}
