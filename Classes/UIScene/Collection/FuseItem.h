#pragma once
// One fuse-book row ("Elm_FuseItem.uilx" for animals, "Elm_FuseEquipItem.uilx"
// for equipment): child 1 the material's name, 2 a ClipBar of owned against
// needed, 3 the "%d/%d" label, 20 the material's icon cell. "arrange_fuse"
// when enough is owned, else "arrange_collect". "fusePress" asks the page to
// fuse, "collectPress" shows where the material is found.
//
// A row without its recipe (no fuse piece or no count in the table, or no
// table row) is never ready: "0/0", an empty bar, and "fusePress" sends
// nothing. A recipe needing 0 (or less) is always ready with a full bar.
//
// Ownership as FuseBaseItem. Main thread only.

#include "UIScene/Collection/FuseBaseItem.h"
#include "engine/layout/LayoutSelectorResolver.h"

class FuseItem : public FuseBaseItem, public engine::LayoutSelectorResolver {
public:
    enum ChildTag { kNameTag = 1, kBarTag = 2, kCountTag = 3, kIconTag = 20 };

    static FuseItem* create();

    WIDGET_PROPERTY(int, _materialID, MatgerialID)
    WIDGET_PROPERTY(int, _materialNum, MaterialNum)

    void setupWithWarehouseLayerWithAnimalID(WareHouseLayerGeneral* page, int animalID);
    void setupWithWarehouseLayerWithEquipID(WareHouseLayerGeneral* page, int equipID);
    void refreshItem();

    int getAnimalID() const { return _animalID; }
    int getEquipID() const { return _equipID; }
    // The bar's rate: owned / needed, at most 1; 1 when nothing is needed.
    static float barRate(int owned, int needed);

    void fusePress(engine::Ref* sender);
    void collectPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref*, const std::string&) override { return {}; }

private:
    int _animalID = -1;
    int _equipID = -1;
    bool _hasRecipe = false;
};
