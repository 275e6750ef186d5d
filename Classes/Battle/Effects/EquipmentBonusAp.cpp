/*
 * Adds to the owner's running total, so several pieces stack and a repeated setup would count
 * twice.
 */
#include "Battle/Effects/EquipmentBonusAp.h"

#include "Battle/Units/Brain.h"

EquipmentBonusAp* EquipmentBonusAp::create() { return engine::createAndInit<EquipmentBonusAp>(); }

void EquipmentBonusAp::setupWithProp(engine::VariantMap row) {
    Equipment::setupWithProp(row);
    if (_ownerBrain)
        _ownerBrain->setBonusApValue(_ownerBrain->getBonusApValue() + engine::lookup(row, "ApToBonus").asInt());
}
