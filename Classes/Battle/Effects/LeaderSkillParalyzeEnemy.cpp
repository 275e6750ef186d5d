/*
 * Narrows the enemy condition to paralysed targets; equal mirror flags mean the same side and are
 * refused first.
 */
#include "Battle/Effects/LeaderSkillParalyzeEnemy.h"

#include "Battle/Units/Brain.h"

LeaderSkillParalyzeEnemy* LeaderSkillParalyzeEnemy::create() {
    return engine::createAndInit<LeaderSkillParalyzeEnemy>();
}

bool LeaderSkillParalyzeEnemy::isBrainDeserve(Brain* brain) {
    if (brain->getIsMirror() == _isMirror) return false;
    return brain->isParalyze();
}
