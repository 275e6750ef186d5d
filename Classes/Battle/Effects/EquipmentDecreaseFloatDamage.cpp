#include "Battle/Effects/EquipmentDecreaseFloatDamage.h"

EquipmentDecreaseFloatDamage* EquipmentDecreaseFloatDamage::create() {
    return engine::createAndInit<EquipmentDecreaseFloatDamage>();
}
