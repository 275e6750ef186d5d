#pragma once
// An equipment piece in a rarity frame. Children by tag: 0 rarity frame,
// 1 face, 2 frame border.
//
// Ownership: built from "Elm_EquipIconItem.uilx"; its parent retains it.

#include <string>

#include "Core/Widgets/WidgetSupport.h"
#include "engine/scene/Sprite.h"

class EquipIconItem : public engine::Sprite {
public:
    enum ChildTag { kFrameTag = 0, kFaceTag = 1, kBorderTag = 2 };

    static EquipIconItem* create();

    WIDGET_PROPERTY(int, _orderID, OrderID)
    WIDGET_PROPERTY(int, _rare, Rare)
    WIDGET_PROPERTY(int, _attack, Attack)
    WIDGET_PROPERTY(int, _defend, Defend)

    // A negative index shows "EquipmentNull".
    void setupWithListID(int listID);
    // -1 shows "EquipmentEmpty", -2 "EquipmentNull"; every negative id sets
    // the four numbers to -1.
    void setupWithEquipID(int equipID);
    void setupFaceIcon(const std::string& name);
};
