#pragma once
// One piece of equipment in detail ("Dialog_EquipmentDetail_%s.uilx"), in
// one of three variants: 2 a piece the animal wears (unequip), 3 a candidate
// from the picker (equip), 4 read-only. Both buttons send 4003; a confirmed
// change is applied to the player and the player lands back on the animal's
// equip panel. A piece of a set offers a toggle between the set panel and
// the where-to-get list of its fuse material; other pieces show the list.
//
// Children by tag: 0 sell price, 1 name, 2 EquipIconItem, 4 and 5 the
// description lines, 6 to 9 the attribute lines, 10 MaterialGetList, 11
// SetEquipLayer, 20 where the toggle goes, 1001 the menu that takes it.
//
// Ownership: the hub owns the dialog (tag 101, or parked); the list, the
// set panel and the toggle are its children. Main thread only.

#include "Core/Frame/AlertDialogNet.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class ToggleMenuItem;
}
class MaterialGetList;
class SetEquipLayer;

class EquipmentDetailLayer : public AlertDialogNet,
                             public EquipmentDetailSetup,
                             public engine::LayoutMemberVariableAssigner {
public:
    enum DetailType { kUnequip = 2, kEquip = 3, kReadOnly = 4 };
    enum ChildTag {
        kPriceTag = 0,
        kNameTag = 1,
        kIconTag = 2,
        kDescLine1Tag = 4,
        kDescLine2Tag = 5,
        kFirstAttributeTag = 6,
        kGetListTag = 10,
        kSetPanelTag = 11,
        kTogglePlaceTag = 20,
        kMenuTag = 1001,
    };

    static EquipmentDetailLayer* create();

    using AlertDialogNet::setupWithScene;
    // Read-only from an owned piece; a negative mask shows the piece alone
    // in its set.
    void setupWithScene(HubScene* scene, int listID, int mask) override;
    void setupWithSceneWithEquipID(HubScene* scene, int equipID, int type, int mask) override;
    // The mask from the animal's worn pieces, the candidate (type 3) in the
    // slot of its own type.
    void setupWithSceneWithListID(HubScene* scene, int listID, int animalListID, int type) override;
    void setupWithType(int type, int mask);

    void togglePress(engine::Ref* sender);
    void equipPress(engine::Ref* sender);
    void unEquipPress(engine::Ref* sender);
    void cancelPress(engine::Ref* sender) override;
    void messageReceieved() override;
    // Waiting for 4003, or the where-to-get list is shown and waits for 5022.
    bool isBusy() const;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    bool onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) override { return false; }
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) override;

    int getType() const { return _type; }
    int getEquipmentID() const { return _equipmentID; }
    int getUniqueID() const { return _uniqueID; }
    int getMaterialID() const { return _materialID; }
    int getAnimalListID() const { return _animalListID; }
    bool getSetShown() const { return _setShown; }
    float getScrollBarIndent() const { return _scrollBarIndent; }
    void setScrollBarIndent(float indent) { _scrollBarIndent = indent; }
    MaterialGetList* getGetList() const;
    SetEquipLayer* getSetPanel() const;
    // Null for a piece in no set.
    engine::ToggleMenuItem* getToggle() const { return _toggle; }

private:
    void sendChange(int newEquipID);
    void buildToggle();

    int _type = kReadOnly;
    int _equipmentID = -1;
    int _uniqueID = -1;
    int _materialID = -1;
    int _animalListID = -1;
    bool _setShown = false;
    float _scrollBarIndent = 0.0f;
    engine::ToggleMenuItem* _toggle = nullptr;  // a child of menu 1001
};
