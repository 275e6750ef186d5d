#include "Core/Widgets/MaterialItemButton.h"

#include "Core/Frame/UILayer.h"
#include "Core/SoundController.h"
#include "Core/Widgets/StackMaterialIconItem.h"

MaterialItemButton* MaterialItemButton::create() { return engine::createAndInit<MaterialItemButton>(); }

bool MaterialItemButton::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    getPressDelegate()->itemPressed(this);
    return true;
}

bool MaterialItemButton::itemHold() {
    if (!IconTouchItem::itemHold()) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    getHoldDelegate()->itemHold(this);
    return true;
}

void MaterialItemButton::setupWithMaterialID(int materialID) {
    setMaterialID(materialID);
    if (auto* icon = dynamic_cast<StackMaterialIconItem*>(getChildByTag(kIconTag))) {
        icon->setupWithMaterialID(materialID);
        icon->hideDisplayNum();
    }
}
