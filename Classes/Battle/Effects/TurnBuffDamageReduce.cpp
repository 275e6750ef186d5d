/*
 * Subtracts an amount looked up through the sender from the buff's DamageRate after the turn-buff
 * set-up.
 */
#include "Battle/Effects/TurnBuffDamageReduce.h"

TurnBuffDamageReduce* TurnBuffDamageReduce::create() { return engine::createAndInit<TurnBuffDamageReduce>(); }

void TurnBuffDamageReduce::setupWithProp(engine::VariantMap& row) {
    TurnBuff::setupWithProp(row);
    _buffValue.DamageRate -= senderSkillValue(row, "DamageReduce");
}
