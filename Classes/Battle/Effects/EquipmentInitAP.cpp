/*
 * Reads an action-point amount at set-up and passes it to the manager of the running mode at game
 * start.
 */
#include "Battle/Effects/EquipmentInitAP.h"

#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"

EquipmentInitAP* EquipmentInitAP::create() { return engine::createAndInit<EquipmentInitAP>(); }

void EquipmentInitAP::setupWithProp(engine::VariantMap row) {
    Equipment::setupWithProp(row);
    _addInitAP = engine::lookup(row, "AddInitAP").asInt();
}

void EquipmentInitAP::playGameStartEffect() {
    const bool mirror = ownerIsMirror();
    // The tests run in order and stop at the first match, so one manager at most gets the points.
    // Adventure and challenge take no side, while duel and rift need the mirror flag.
    if (AdventureManager::getInstance()->getIsRunningAdventure()) {
        AdventureManager::getInstance()->buffGroupInitAP(_addInitAP);
    } else if (DualManager::getInstance()->getRunningDual()) {
        DualManager::getInstance()->buffGroupInitAP(_addInitAP, mirror);
    } else if (RiftManager::getInstance()->getIsRuningRift()) {
        RiftManager::getInstance()->buffGroupInitAP(_addInitAP, mirror);
    } else if (ChallengeManager::getInstance()->getIsRuningChallenge()) {
        ChallengeManager::getInstance()->buffGroupInitAP(_addInitAP);
    }
}
