/*
 * Raises the armour-rate bonus by a fixed step whenever the owner's side starts a turn.
 */
#include "Battle/Effects/EquipmentTurnArmor.h"

#include "Battle/Units/Brain.h"

EquipmentTurnArmor* EquipmentTurnArmor::create() { return engine::createAndInit<EquipmentTurnArmor>(); }

void EquipmentTurnArmor::setupWithProp(engine::VariantMap row) {
    Equipment::setupWithProp(row);
    _step = engine::lookup(row, "ArmorRateToAdd").asFloat();
}

void EquipmentTurnArmor::playNormalTurnStartEffect() {
    if (_ownerBrain && !ownerIsMirror()) act();
}

void EquipmentTurnArmor::playMirrorTurnStartEffect() {
    if (_ownerBrain && ownerIsMirror()) act();
}

// Steps add up: 0.05 gives 0.15 after three own turns, with no cap here.
void EquipmentTurnArmor::act() { _equipAttribute.ArmorRate += _step; }
