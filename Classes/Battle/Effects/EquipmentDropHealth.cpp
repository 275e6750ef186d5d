/*
 * Hands its drop-health rate to the owner once at setup, so the owner must be set before then.
 */
#include "Battle/Effects/EquipmentDropHealth.h"

#include "Battle/Units/Brain.h"

EquipmentDropHealth* EquipmentDropHealth::create() { return engine::createAndInit<EquipmentDropHealth>(); }

void EquipmentDropHealth::setupWithProp(engine::VariantMap row) {
    Equipment::setupWithProp(row);
    if (_ownerBrain) _ownerBrain->addDropHealthAddRate(engine::lookup(row, "ExtraDropHealthAddRate").asFloat());
}
