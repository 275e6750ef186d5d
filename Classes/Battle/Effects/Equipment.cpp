/*
 * Holds an attribute bonus read from the row and gives the kinds empty hooks to override. The two
 * owner helpers let them ask for their side and layer without checking the owner themselves.
 */
#include "Battle/Effects/Equipment.h"

#include "Battle/Units/AttributeRow.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"

Equipment* Equipment::create() { return engine::createAndInit<Equipment>(); }

void Equipment::setupWithProp(engine::VariantMap row) {
    _equipAttribute = AttributeRow::read(engine::lookup(row, "EquipAttribute").asMap(), "Equip");
}

void Equipment::playGameStartEffect() {}
void Equipment::playNormalTurnStartEffect() {}
void Equipment::playMirrorTurnStartEffect() {}
void Equipment::playNormalTurnEndEffect() {}
void Equipment::playMirrorTurnEndEffect() {}
void Equipment::playItemStateEndEffect() {}
void Equipment::tick(float) {}
void Equipment::resetEquipment() {}

// Without an owner the answer is false, the same as for the normal side.
bool Equipment::ownerIsMirror() const { return _ownerBrain && _ownerBrain->getIsMirror(); }

GameLayer* Equipment::ownerLayer() const {
    // Callers must handle null.
    if (!_ownerBrain || !_ownerBrain->getCharacter()) return nullptr;
    return _ownerBrain->getCharacter()->getGameLayer();
}
