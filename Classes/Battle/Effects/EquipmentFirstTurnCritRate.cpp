/*
 * Holds a critical-rate bonus until the base ends the first turn, then parks it in _savedValue for
 * resetEquipment.
 */
#include "Battle/Effects/EquipmentFirstTurnCritRate.h"

EquipmentFirstTurnCritRate* EquipmentFirstTurnCritRate::create() {
    return engine::createAndInit<EquipmentFirstTurnCritRate>();
}

void EquipmentFirstTurnCritRate::setupWithProp(engine::VariantMap row) {
    EquipmentFirstTurn::setupWithProp(row);
    _savedValue = _equipAttribute.CritRate;
}

void EquipmentFirstTurnCritRate::resetAttributeValue() {
    // Save before zeroing, or the restore would bring back 0.
    _savedValue = _equipAttribute.CritRate;
    _equipAttribute.CritRate = 0.0f;
}

void EquipmentFirstTurnCritRate::resetEquipment() { _equipAttribute.CritRate = _savedValue; }
