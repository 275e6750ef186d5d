/*
 * Answers from the forced value when it is 0 or above, otherwise asks ThirdPartySDKManager on each
 * call.
 */
#include "UIScene/BattleGroup/PvpEdition.h"

#include "Platform/ThirdPartySDKManager.h"

int PvpEdition::_forced = -1;

bool PvpEdition::isPublisherEdition() {
    if (_forced >= 0) return _forced == 1;
    return ThirdPartySDKManager::isVarnokVersion();
}

void PvpEdition::forceForTest(int edition) { _forced = edition; }
