#pragma once
// The inventory cell of one equipment piece ("Elm_WareHouseItemEquip.uilx"):
// child tag 0 an EquipIconItem, 4 the pick-number label. A piece marked in
// use plays the disabled sound on release and is never reported.
//
// Ownership as IconTouchItem; the cached icon is a child of the cell.

#include "Core/Widgets/IconTouchItem.h"
#include "Core/Widgets/WidgetSupport.h"

class EquipIconItem;

class WareHouseItemEquip : public IconTouchItem {
public:
    enum ChildTag { kIconTag = 0, kSellNumberTag = 4 };

    static WareHouseItemEquip* create();

    bool itemPress() override;
    bool itemHold() override;

    WIDGET_PROPERTY(bool, _isUse, IsUse)
    WIDGET_PROPERTY(int, _timeSortOrder, TimeSortOrder)
    WIDGET_PROPERTY(int, _listID, ListID)

    void setupItemStatus();
    void setupItemStatusWithListID(int listID);
    void setupItemStatusWithEquipID(int equipID);
    void setSellNumber(int number);
    EquipIconItem* getIconItem() const { return _iconItem; }

protected:
    void cacheIcon();

    EquipIconItem* _iconItem = nullptr;
};
