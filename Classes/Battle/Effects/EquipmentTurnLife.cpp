/*
 * Heals the owner by a share of its current life whenever its side starts a turn.
 */
#include "Battle/Effects/EquipmentTurnLife.h"

#include "Battle/Units/Brain.h"

EquipmentTurnLife* EquipmentTurnLife::create() { return engine::createAndInit<EquipmentTurnLife>(); }

void EquipmentTurnLife::setupWithProp(engine::VariantMap row) {
    Equipment::setupWithProp(row);
    _step = engine::lookup(row, "LifeRateToAdd").asFloat();
}

void EquipmentTurnLife::playNormalTurnStartEffect() {
    if (_ownerBrain && !ownerIsMirror()) act();
}

void EquipmentTurnLife::playMirrorTurnStartEffect() {
    if (_ownerBrain && ownerIsMirror()) act();
}

// The less life is left, the smaller the heal: 0.1 asks for 20 at 200 life but 5 at 50.
void EquipmentTurnLife::act() { _ownerBrain->addLife(_step * _ownerBrain->getCurrentLifePoint()); }
