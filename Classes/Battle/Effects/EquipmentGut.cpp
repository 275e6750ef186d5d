#include "Battle/Effects/EquipmentGut.h"

EquipmentGut* EquipmentGut::create() { return engine::createAndInit<EquipmentGut>(); }

void EquipmentGut::startGut() {
    if (_used) return;
    _used = true;
    _isGutEffect = true;
}
