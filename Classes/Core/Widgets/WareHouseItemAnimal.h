#pragma once
// The inventory cell of one animal ("Elm_WareHouseItemAnimal.uilx"): child
// tag 0 an AnimalIconItem, 4 the pick-number label, 99 the new-item
// indicator. Presses go to the press delegate without a sound (the page
// plays it); holds play the OK sound.
//
// Ownership as IconTouchItem; the cached icon is a child of the cell.

#include "Core/Widgets/IconTouchItem.h"
#include "Core/Widgets/WidgetSupport.h"

class AnimalIconItem;

class WareHouseItemAnimal : public IconTouchItem {
public:
    enum ChildTag { kIconTag = 0, kSellNumberTag = 4, kNewIndicatorTag = 99 };

    static WareHouseItemAnimal* create();

    bool itemPress() override;
    bool itemHold() override;

    virtual void setupItemStatusWithListID(int listID, bool flag);
    WIDGET_PROPERTY(bool, _isUseInGroup, IsUseInGroup)
    WIDGET_PROPERTY(int, _timeSortOrder, TimeSortOrder)
    WIDGET_PROPERTY(bool, _isLimited, IsLimited)
    WIDGET_PROPERTY(int, _listID, ListID)

    // The owned animal whose list id is the cell's tag.
    void setupItemStatus();
    // An animal kind; ListID -1.
    void setupItemStatusWithAnimalID(int animalID);
    void setSellNumber(int number);
    AnimalIconItem* getIconItem() const { return _iconItem; }
    void showOrHideNewIndicator(bool show);

protected:
    void cacheIcon();

    AnimalIconItem* _iconItem = nullptr;
};
