#include "GameModes/GameModeRecords.h"

#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"

void GameModeRecords::destroyForTest() {
    delete AdventureManager::_instance;
    AdventureManager::_instance = nullptr;
    delete ChallengeManager::_instance;
    ChallengeManager::_instance = nullptr;
    delete DualManager::_instance;
    DualManager::_instance = nullptr;
    // A node: its creator's reference is the only one (it is never placed).
    if (RiftManager::_instance) RiftManager::_instance->release();
    RiftManager::_instance = nullptr;
}
