/*
 * Reads a damage type and a reduction rate from the row, which damage code can query through the
 * header's match test and getter.
 */
#include "Battle/Effects/EquipmentSpecificDamageType.h"

EquipmentSpecificDamageType* EquipmentSpecificDamageType::create() {
    return engine::createAndInit<EquipmentSpecificDamageType>();
}

void EquipmentSpecificDamageType::setupWithProp(engine::VariantMap row) {
    Equipment::setupWithProp(row);
    _targetDamageType = engine::lookup(row, "TargetDamageType").asInt();
    _damageRateToReduce = engine::lookup(row, "DamageRateToReduce").asFloat();
}
