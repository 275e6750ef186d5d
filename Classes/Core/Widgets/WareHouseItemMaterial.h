#pragma once
// The inventory cell of one material stack ("Elm_WareHouseItemMaterial.uilx"):
// child tag 0 a StackMaterialIconItem, 2 the pick-number label.
//
// Ownership as IconTouchItem; the cached icon is a child of the cell.

#include "Core/Widgets/IconTouchItem.h"
#include "Core/Widgets/WidgetSupport.h"

class StackMaterialIconItem;

class WareHouseItemMaterial : public IconTouchItem {
public:
    enum ChildTag { kIconTag = 0, kSellNumberTag = 2 };

    static WareHouseItemMaterial* create();

    bool itemPress() override;
    bool itemHold() override;

    WIDGET_PROPERTY(int, _listID, ListID)

    void setupItemStatusWithListID(int listID, int stackNum);
    // A material kind without its count; ListID -1.
    void SetupItemStatusWithMaterialID(int materialID);
    void setSellNumber(int number);
    StackMaterialIconItem* getIconItem() const { return _iconItem; }
    int getStackNum() const;

protected:
    void cacheIcon();

    StackMaterialIconItem* _iconItem = nullptr;
};
