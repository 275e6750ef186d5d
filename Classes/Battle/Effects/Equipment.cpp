#include "Battle/Effects/Equipment.h"

#include "Battle/Units/AttributeRow.h"

Equipment* Equipment::create() { return engine::createAndInit<Equipment>(); }

void Equipment::setupWithProp(engine::VariantMap row) {
    _equipAttribute = AttributeRow::read(engine::lookup(row, "EquipAttribute").asMap(), "Equip");
}

void Equipment::tick(float) { ++_hookCounts[HOOK_TICK]; }
void Equipment::playGameStartEffect() { ++_hookCounts[HOOK_GAME_START]; }
void Equipment::playNormalTurnStartEffect() { ++_hookCounts[HOOK_NORMAL_TURN_START]; }
void Equipment::playMirrorTurnStartEffect() { ++_hookCounts[HOOK_MIRROR_TURN_START]; }
void Equipment::playNormalTurnEndEffect() { ++_hookCounts[HOOK_NORMAL_TURN_END]; }
void Equipment::playMirrorTurnEndEffect() { ++_hookCounts[HOOK_MIRROR_TURN_END]; }
void Equipment::playItemStateEndEffect() { ++_hookCounts[HOOK_ITEM_STATE_END]; }
void Equipment::resetEquipment() { ++_hookCounts[HOOK_RESET]; }
