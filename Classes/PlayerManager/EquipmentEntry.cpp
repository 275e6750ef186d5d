/*
 * Builds the map kept for one owned piece, under the shared keys.
 */
#include "PlayerManager/EquipmentEntry.h"

engine::VariantMap EquipmentEntry::make(int uniqueID, int equipmentID) {
    engine::VariantMap entry;
    entry[kUniqueID] = uniqueID;
    entry[kEquipmentID] = equipmentID;
    return entry;
}
