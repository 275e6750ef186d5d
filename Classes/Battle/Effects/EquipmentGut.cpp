/*
 * Tracks a one-time protection with two flags, one for spent and one for active.
 */
#include "Battle/Effects/EquipmentGut.h"

EquipmentGut* EquipmentGut::create() { return engine::createAndInit<EquipmentGut>(); }

void EquipmentGut::setupWithProp(engine::VariantMap row) {
    Equipment::setupWithProp(row);
    _used = false;
    _isGutEffect = false;
}

void EquipmentGut::playItemStateEndEffect() { _isGutEffect = false; }

void EquipmentGut::resetEquipment() {
    _used = false;
    _isGutEffect = false;
}

void EquipmentGut::startGut() {
    // Ending the protection leaves _used set, so it cannot restart before a reset.
    if (_used) return;
    _used = true;
    _isGutEffect = true;
}
