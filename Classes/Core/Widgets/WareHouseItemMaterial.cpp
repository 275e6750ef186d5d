/*
 * Fills one material cell, either as a stack with its count or as a bare kind with the number
 * hidden, and forwards accepted presses and holds to their delegates. The count is not kept in the
 * cell: getStackNum asks the icon.
 */
#include "Core/Widgets/WareHouseItemMaterial.h"

#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "engine/base/Log.h"

WareHouseItemMaterial* WareHouseItemMaterial::create() { return engine::createAndInit<WareHouseItemMaterial>(); }

void WareHouseItemMaterial::cacheIcon() { _iconItem = dynamic_cast<StackMaterialIconItem*>(getChildByTag(kIconTag)); }

void WareHouseItemMaterial::setupItemStatusWithListID(int listID, int stackNum) {
    setListID(listID);
    cacheIcon();
    if (!_iconItem) return;
    // The count goes in first, so it is already there when the icon sets itself up.
    _iconItem->setStackNum(stackNum);
    _iconItem->setupWithListID(listID);
}

void WareHouseItemMaterial::SetupItemStatusWithMaterialID(int materialID) {
    setListID(-1);
    cacheIcon();
    if (!_iconItem) return;
    _iconItem->setupWithMaterialID(materialID);
    _iconItem->hideDisplayNum();
}

void WareHouseItemMaterial::setSellNumber(int number) {
    LabelText::set(getChildByTag(kSellNumberTag), engine::formatText("%d", number));
}

// 0 before the first setup as well as when the cell has no icon.
int WareHouseItemMaterial::getStackNum() const { return _iconItem ? _iconItem->getStackNum() : 0; }

bool WareHouseItemMaterial::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    getPressDelegate()->itemPressed(this);
    return true;
}

bool WareHouseItemMaterial::itemHold() {
    if (!IconTouchItem::itemHold()) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    getHoldDelegate()->itemHold(this);
    return true;
}
