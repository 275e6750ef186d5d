#pragma once
// The base of a fuse-book row: the inventory page that owns it and whether
// the row's pieces are complete (ready rows sort first).
//
// Ownership: a child of the page's grid; the page is not retained (it
// outlives its grid). Main thread only.

#include "Core/Widgets/WidgetSupport.h"
#include "engine/scene/Sprite.h"

class WareHouseLayerGeneral;

class FuseBaseItem : public engine::Sprite {
public:
    WIDGET_PROPERTY(bool, _isReady, IsReady)

    void setupWithWarehouseLayer(WareHouseLayerGeneral* page);
    WareHouseLayerGeneral* getWarehouseLayer() const { return _page; }

protected:
    WareHouseLayerGeneral* _page = nullptr;
};
