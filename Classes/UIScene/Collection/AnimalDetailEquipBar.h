#pragma once
// One equipment slot of the equip panel: open slots show the worn piece (or
// "EQUIPMENT_EMPTY"), slots beyond the rare's count are locked with their
// own note. Only an open slot that holds a piece reports presses and holds.
// Children: 0 border, 1 slot icon, 2 EquipItemButton, 3 name, 4..6 lock notes.
//
// Ownership: the panel owns it; the delegates (the dialog) outlive it. Main
// thread only.

#include "Core/Widgets/IconTouchItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Variant.h"

class AnimalDetailEquipBar : public IconTouchItem {
public:
    enum Child { kBorder = 0, kSlotIcon = 1, kButton = 2, kName = 3, kLockNote = 4 };

    static AnimalDetailEquipBar* create();

    WIDGET_PROPERTY(int, _equipIndex, EquipIndex)
    WIDGET_PROPERTY(int, _equipmentID, EquipmentID)
    WIDGET_PROPERTY(int, _isEquipLock, IsEquipLock)

public:
    void setupWithAnimalListID(int listIndex);
    void setupWithAnimalDesc(const engine::VariantList& desc);
    void setupWithRare(int rare);
    bool itemPress() override;
    bool itemHold() override;

    int getListIndex() const { return _listIndex; }

private:
    bool reports() const { return _isEquipLock == 0 && _equipmentID >= 0; }

    int _listIndex = -1;
};
