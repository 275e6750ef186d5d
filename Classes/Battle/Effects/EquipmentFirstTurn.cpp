/*
 * Arms a flag at game start and fires the reset hook once, when the owner's own side next ends a
 * turn.
 */
#include "Battle/Effects/EquipmentFirstTurn.h"

EquipmentFirstTurn* EquipmentFirstTurn::create() { return engine::createAndInit<EquipmentFirstTurn>(); }

void EquipmentFirstTurn::playGameStartEffect() { _firstTurnPending = true; }

void EquipmentFirstTurn::playNormalTurnEndEffect() {
    if (!ownerIsMirror()) endFirstTurn();
}

void EquipmentFirstTurn::playMirrorTurnEndEffect() {
    if (ownerIsMirror()) endFirstTurn();
}

void EquipmentFirstTurn::resetAttributeValue() {}

void EquipmentFirstTurn::endFirstTurn() {
    // A second reset would make a subclass save its zeroed field.
    if (!_firstTurnPending) return;
    resetAttributeValue();
    _firstTurnPending = false;
}
