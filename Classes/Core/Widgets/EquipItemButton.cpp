/*
 * Passes an equipment id on to the wrapped icon; without an EquipIconItem under the icon tag, the
 * call does nothing.
 */
#include "Core/Widgets/EquipItemButton.h"

#include "Core/Widgets/EquipIconItem.h"

EquipItemButton* EquipItemButton::create() { return engine::createAndInit<EquipItemButton>(); }

bool EquipItemButton::itemPress() { return IconTouchItem::itemPress(); }

void EquipItemButton::setupWithEquipID(int equipID) {
    if (auto* icon = dynamic_cast<EquipIconItem*>(getChildByTag(kIconTag))) icon->setupWithEquipID(equipID);
}
