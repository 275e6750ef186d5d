/*
 * Fills one animal cell and passes accepted touches on. Both ways of setting it up store the list
 * id, look up the icon child again and hand it the id; without an icon child the cell still takes
 * the list id. A press or hold reaches its delegate only after IconTouchItem has accepted it.
 */
#include "Core/Widgets/WareHouseItemAnimal.h"

#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "engine/base/Log.h"

WareHouseItemAnimal* WareHouseItemAnimal::create() { return engine::createAndInit<WareHouseItemAnimal>(); }

void WareHouseItemAnimal::cacheIcon() { _iconItem = dynamic_cast<AnimalIconItem*>(getChildByTag(kIconTag)); }

void WareHouseItemAnimal::setupItemStatus() { setupItemStatusWithListID(getTag(), false); }

void WareHouseItemAnimal::setupItemStatusWithListID(int listID, bool flag) {
    setListID(listID);
    cacheIcon();
    if (_iconItem) _iconItem->setupWithListID(listID, flag);
}

void WareHouseItemAnimal::setupItemStatusWithAnimalID(int animalID) {
    // -1 marks a cell that stands for a kind and not for an owned animal, and it replaces the id a
    // reused cell may still carry.
    setListID(-1);
    cacheIcon();
    if (_iconItem) _iconItem->setupWithAnimalID(animalID, 0, 0);
}

void WareHouseItemAnimal::setSellNumber(int number) {
    LabelText::set(getChildByTag(kSellNumberTag), engine::formatText("%d", number));
}

void WareHouseItemAnimal::showOrHideNewIndicator(bool show) {
    if (engine::Node* indicator = getChildByTag(kNewIndicatorTag)) indicator->setVisible(show);
}

bool WareHouseItemAnimal::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    // The page plays the sound.
    getPressDelegate()->itemPressed(this);
    return true;
}

bool WareHouseItemAnimal::itemHold() {
    if (!IconTouchItem::itemHold()) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    getHoldDelegate()->itemHold(this);
    return true;
}
