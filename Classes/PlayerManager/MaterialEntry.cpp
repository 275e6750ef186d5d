/*
 * Builds the map kept for one held material, count unchecked.
 */
#include "PlayerManager/MaterialEntry.h"

engine::VariantMap MaterialEntry::make(int materialID, int count) {
    engine::VariantMap entry;
    entry[kMaterialID] = materialID;
    entry[kMaterialCount] = count;
    return entry;
}
