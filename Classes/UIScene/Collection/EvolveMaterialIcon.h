#pragma once
// One rare-up material slot: what the slot holds against what it needs, and
// whether the player owns a piece to put in. A needed number of 0 counts as
// a full slot. Children: 0 StackMaterialIconItem, 1 ClipBar, 2 count in the
// slot, 3 count needed.
//
// Ownership: the evolve panel owns it; the delegates (the dialog) outlive
// it. Main thread only.

#include "Core/Widgets/IconTouchItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Variant.h"

class EvolveMaterialIcon : public IconTouchItem {
public:
    enum Child { kIcon = 0, kBar = 1, kHave = 2, kNeeded = 3 };

    static EvolveMaterialIcon* create();

    WIDGET_PROPERTY(int, _slotID, SlotID)
    WIDGET_PROPERTY(int, _materialItemID, MaterialItemID)
    WIDGET_PROPERTY(int, _countToFit, CountToFit)
    WIDGET_PROPERTY(bool, _itemFit, ItemFit)
    WIDGET_PROPERTY(bool, _canEquip, CanEquip)

public:
    // SlotID first.
    void setupWithAnimalListID(int listIndex, const engine::VariantMap& entry);
    bool itemPress() override;
    bool itemHold() override;
};
