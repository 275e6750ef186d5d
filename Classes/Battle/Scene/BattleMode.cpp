/*
 * Asks the mode managers one after the other and returns at the first that is running, so later
 * ones are not asked; None means all four said no.
 */
#include "Battle/Scene/BattleMode.h"

#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"

BattleMode currentBattleMode() {
    if (AdventureManager::getInstance()->getIsRunningAdventure()) return BattleMode::Adventure;
    if (DualManager::getInstance()->getRunningDual()) return BattleMode::Dual;
    if (RiftManager::getInstance()->getIsRuningRift()) return BattleMode::Rift;
    if (ChallengeManager::getInstance()->getIsRuningChallenge()) return BattleMode::Challenge;
    return BattleMode::None;
}
