/*
 * Stores a damage reduction rate that others read through the getter; it changes nothing on the
 * owner itself.
 */
#include "Battle/Effects/EquipmentDecreaseFloatDamage.h"

EquipmentDecreaseFloatDamage* EquipmentDecreaseFloatDamage::create() {
    return engine::createAndInit<EquipmentDecreaseFloatDamage>();
}

void EquipmentDecreaseFloatDamage::setupWithProp(engine::VariantMap row) {
    Equipment::setupWithProp(row);
    _damageRateToReduce = engine::lookup(row, "DamageRateToReduce").asFloat();
}
