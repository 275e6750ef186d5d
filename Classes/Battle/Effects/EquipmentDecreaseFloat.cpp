/*
 * Hands its rate to the owner once at setup and keeps no copy; without an owner nothing is added.
 */
#include "Battle/Effects/EquipmentDecreaseFloat.h"

#include "Battle/Units/Brain.h"

EquipmentDecreaseFloat* EquipmentDecreaseFloat::create() { return engine::createAndInit<EquipmentDecreaseFloat>(); }

void EquipmentDecreaseFloat::setupWithProp(engine::VariantMap row) {
    Equipment::setupWithProp(row);
    if (_ownerBrain) _ownerBrain->addFloatDecreaseRate(engine::lookup(row, "FloatDecreaseRate").asFloat());
}
