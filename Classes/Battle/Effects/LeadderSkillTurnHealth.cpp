/*
 * Extends the turn leader skill with a heal for its living targets, sized from attributes read
 * after the base has run.
 */
#include "Battle/Effects/LeadderSkillTurnHealth.h"

#include "Battle/Units/Brain.h"

LeadderSkillTurnHealth* LeadderSkillTurnHealth::create() { return engine::createAndInit<LeadderSkillTurnHealth>(); }

void LeadderSkillTurnHealth::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkillTurn::setupWithProp(row, isMirror);
    _addHealthRate = engine::lookup(row, "AddHealthRate").asFloat();
    _addHealthPoint = engine::lookup(row, "AddHealthPoint").asFloat();
}

void LeadderSkillTurnHealth::turnEffect(int turn) {
    LeaderSkillTurn::turnEffect(turn);
    for (Brain* brain : targetBrains()) {
        if (!brain->getIsAlive()) continue;
        const CharacterAttribute buffed = brain->getBuffedAttribute();
        // With 50 points, a rate of 0.1, Life 1000 and LifeRate 1.2, the heal is 50 + 120 = 170.
        brain->addLife(_addHealthPoint + _addHealthRate * buffed.Life * buffed.LifeRate);
    }
}
