/*
 * Scales the skill's buff list by the make-up of its own side's group. applyBrainBuff takes the
 * count from the first mode manager that reports a running game, then gives the list to the whole
 * side.
 */
#include "Battle/Effects/LeaderSkillSpecificUnit.h"

#include "Battle/Units/Brain.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"

LeaderSkillSpecificUnit* LeaderSkillSpecificUnit::create() { return engine::createAndInit<LeaderSkillSpecificUnit>(); }

void LeaderSkillSpecificUnit::setupWithProp(engine::VariantMap row, bool isMirror) {
    LeaderSkill::setupWithProp(row, isMirror);
    _activeAnimalType = engine::lookup(row, "ActiveAnimalType").asInt();
}

void LeaderSkillSpecificUnit::applyBrainBuff() {
    if (_brainBuffList.empty()) return;
    int count = 0;
    // The order decides if more than one mode reports running: adventure, then duel, then rift. In
    // no mode count stays 0 and nothing is given.
    if (AdventureManager::getInstance()->getIsRunningAdventure()) {
        count = AdventureManager::getInstance()->getGroupCountOfAnimalType(_activeAnimalType, _isMirror);
    } else if (DualManager::getInstance()->getRunningDual()) {
        count = DualManager::getInstance()->getGroupCountOfAnimalType(_activeAnimalType, _isMirror);
    } else if (RiftManager::getInstance()->getIsRuningRift()) {
        count = RiftManager::getInstance()->getGroupCountOfAnimalType(_activeAnimalType, _isMirror);
    }
    if (count <= 0) return;
    // A count of 3 gives each fighter the list three times, whatever its own type.
    for (Brain* brain : ownSideBrains()) giveList(brain, count);
}
