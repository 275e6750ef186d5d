/*
 * Subtracts an amount looked up through the sender from the buff's Armor after the turn-buff
 * set-up.
 */
#include "Battle/Effects/TurnBuffArmorBreak.h"

TurnBuffArmorBreak* TurnBuffArmorBreak::create() { return engine::createAndInit<TurnBuffArmorBreak>(); }

void TurnBuffArmorBreak::setupWithProp(engine::VariantMap& row) {
    TurnBuff::setupWithProp(row);
    _buffValue.Armor -= senderSkillValue(row, "ArmorBreak");
}
