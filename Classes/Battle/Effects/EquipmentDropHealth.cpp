#include "Battle/Effects/EquipmentDropHealth.h"

#include "Battle/Units/Brain.h"

EquipmentDropHealth* EquipmentDropHealth::create() { return engine::createAndInit<EquipmentDropHealth>(); }

void EquipmentDropHealth::setupWithProp(engine::VariantMap row) {
    Equipment::setupWithProp(row);
    if (!_ownerBrain) return;
    const float rate = engine::lookup(row, "ExtraDropHealthAddRate").asFloat();
    _ownerBrain->setExtraDropHealthAddRate(_ownerBrain->getExtraDropHealthAddRate() + rate);
}
