#include "Battle/Effects/EquipmentSpecificDamageType.h"

EquipmentSpecificDamageType* EquipmentSpecificDamageType::create() {
    return engine::createAndInit<EquipmentSpecificDamageType>();
}
