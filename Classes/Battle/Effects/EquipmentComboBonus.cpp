/*
 * Switches the DamageRate bonus on or off each tick by comparing the side's combo with a minimum.
 */
#include "Battle/Effects/EquipmentComboBonus.h"

#include "Battle/Scene/GameLayer.h"

EquipmentComboBonus* EquipmentComboBonus::create() { return engine::createAndInit<EquipmentComboBonus>(); }

void EquipmentComboBonus::setupWithProp(engine::VariantMap row) {
    Equipment::setupWithProp(row);
    _comboCount = engine::lookup(row, "ComboCount").asInt();
    _damageExtraRate = engine::lookup(row, "DamageExtraRate").asFloat();
}

void EquipmentComboBonus::tick(float) {
    GameLayer* layer = ownerLayer();
    // No layer counts as combo 0; with a minimum of 10, combo 9 gives 0 and 10 the full rate.
    const int combo = layer ? layer->getCombo(ownerIsMirror()) : 0;
    _equipAttribute.DamageRate = combo >= _comboCount ? _damageExtraRate : 0.0f;
}
