#pragma once
// One owned equipment piece: {"UniqueID": server id, "EquipmentID": row of
// "EquipmentList.plist"}, both ints.

#include "engine/base/Variant.h"

class EquipmentEntry {
public:
    static constexpr const char* kUniqueID = "UniqueID";
    static constexpr const char* kEquipmentID = "EquipmentID";

    static engine::VariantMap make(int uniqueID, int equipmentID);
};
