/*
 * Stores a rage amount beside the inherited turn behaviour and offers it through a getter; nothing
 * here applies it.
 */
#include "Battle/Effects/LeaderSkillTurnRage.h"

LeaderSkillTurnRage* LeaderSkillTurnRage::create() { return engine::createAndInit<LeaderSkillTurnRage>(); }

void LeaderSkillTurnRage::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkillTurn::setupWithProp(row, isMirror);
    _addRagePoint = engine::lookup(row, "AddRagePoint").asFloat();
}
