/*
 * Keeps an armour bonus until the opposing side ends a turn, then parks it in _savedValue until
 * resetEquipment copies it back.
 */
#include "Battle/Effects/EquipmentFirstTurnArmor.h"

EquipmentFirstTurnArmor* EquipmentFirstTurnArmor::create() { return engine::createAndInit<EquipmentFirstTurnArmor>(); }

void EquipmentFirstTurnArmor::setupWithProp(engine::VariantMap row) {
    EquipmentFirstTurn::setupWithProp(row);
    _savedValue = _equipAttribute.ArmorRate;
}

void EquipmentFirstTurnArmor::resetAttributeValue() {
    _savedValue = _equipAttribute.ArmorRate;
    _equipAttribute.ArmorRate = 0.0f;
}

void EquipmentFirstTurnArmor::resetEquipment() { _equipAttribute.ArmorRate = _savedValue; }

void EquipmentFirstTurnArmor::playNormalTurnEndEffect() {
    // For a mirror owner the normal side is the opponent, so the base's side test is inverted.
    if (ownerIsMirror()) endFirstTurn();
}

void EquipmentFirstTurnArmor::playMirrorTurnEndEffect() {
    if (!ownerIsMirror()) endFirstTurn();
}
