#pragma once
// The equipment picker: the inventory page in its equipment mode over the
// owned pieces of one type, opened from an animal's equip panel. A tap
// offers the piece to that animal (the detail's equip variant), a hold shows
// it read-only, close goes back to the animal's equip panel. Cell i (tag i)
// shows the i-th piece of the type; its list id is the cell's own.
//
// Ownership: the hub owns the page (tag 11); the cells are the grid's
// children. Main thread only.

#include "UIScene/Collection/WareHouseLayerGeneral.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class WareHouseLayerEquipmentTarget : public WareHouseLayerGeneral,
                                      public ScreenSetupIntInt,
                                      public engine::LayoutMemberVariableAssigner {
public:
    static WareHouseLayerEquipmentTarget* create();

    using WareHouseLayerGeneral::setupWithScene;
    void setupWithScene(HubScene* scene, int equipType, int animalListID) override;

    void initEquipScrollView() override;
    void generateSortArray() override;
    void closePress(engine::Ref* sender) override;
    void itemPressed(IconTouchItem* item) override;
    void itemHold(IconTouchItem* item) override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    bool onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) override { return false; }
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) override;

    int getEquipType() const { return _equipType; }
    int getAnimalListID() const { return _animalListID; }
    // The list ids of the pieces shown, in cell-tag order.
    const engine::VariantList& getEquipList() const { return _equipList; }

private:
    int _equipType = 0;
    int _animalListID = -1;
    engine::VariantList _equipList;
};
