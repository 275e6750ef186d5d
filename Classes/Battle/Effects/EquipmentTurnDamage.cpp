/*
 * Raises the damage-rate bonus by a fixed step whenever the owner's side starts a turn.
 */
#include "Battle/Effects/EquipmentTurnDamage.h"

#include "Battle/Units/Brain.h"

EquipmentTurnDamage* EquipmentTurnDamage::create() { return engine::createAndInit<EquipmentTurnDamage>(); }

void EquipmentTurnDamage::setupWithProp(engine::VariantMap row) {
    Equipment::setupWithProp(row);
    _step = engine::lookup(row, "DamageRateToAdd").asFloat();
}

void EquipmentTurnDamage::playNormalTurnStartEffect() {
    if (_ownerBrain && !ownerIsMirror()) act();
}

void EquipmentTurnDamage::playMirrorTurnStartEffect() {
    if (_ownerBrain && ownerIsMirror()) act();
}

// The sum is linear, not compounded: 0.1 gives 0.2 after two own turns.
void EquipmentTurnDamage::act() { _equipAttribute.DamageRate += _step; }
