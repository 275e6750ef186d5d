/*
 * Moves a damage-rate bonus between the live attribute and _savedValue as the first turn ends and
 * the equipment is reset.
 */
#include "Battle/Effects/EquipmentFirstTurnDamage.h"

EquipmentFirstTurnDamage* EquipmentFirstTurnDamage::create() {
    return engine::createAndInit<EquipmentFirstTurnDamage>();
}

void EquipmentFirstTurnDamage::setupWithProp(engine::VariantMap row) {
    EquipmentFirstTurn::setupWithProp(row);
    _savedValue = _equipAttribute.DamageRate;
}

void EquipmentFirstTurnDamage::resetAttributeValue() {
    // The copy must come first, since the next line erases the value.
    _savedValue = _equipAttribute.DamageRate;
    _equipAttribute.DamageRate = 0.0f;
}

void EquipmentFirstTurnDamage::resetEquipment() { _equipAttribute.DamageRate = _savedValue; }
