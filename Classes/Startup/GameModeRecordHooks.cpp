/*
 * Forwards each question and reset straight to the adventure or tutorial manager and holds no
 * state, so the scene switch sees the managers' current values. Code that knows just the hooks
 * interface can thus work without including the game modes.
 */
#include "Startup/GameModeRecordHooks.h"

#include "GameModes/AdventureManager.h"
#include "Tutorial/TutorialManager.h"

namespace {
// Looked up on each call instead of being stored, so no pointer is kept between calls.
AdventureManager* adventure() { return AdventureManager::getInstance(); }
}  // namespace

GameModeRecordHooks* GameModeRecordHooks::instance() {
    static GameModeRecordHooks hooks;
    return &hooks;
}

int GameModeRecordHooks::getAdvBackEquipID() { return adventure()->getAdvBackEquipID(); }
int GameModeRecordHooks::getAdvBackMaterialID() { return adventure()->getAdvBackMaterialID(); }
int GameModeRecordHooks::getAdvBackStageID() { return adventure()->getAdvBackStageID(); }
void GameModeRecordHooks::resetAdvBack() { adventure()->resetAdvBack(); }
int GameModeRecordHooks::getAdvStageID() { return adventure()->getAdvStageID(); }
int GameModeRecordHooks::getAdvStageType() { return adventure()->getAdvStageType(); }
void GameModeRecordHooks::resetAdvManager() { adventure()->resetAdvManager(); }
void GameModeRecordHooks::resetTutorialManager() { TutorialManager::getInstance()->resetTutorialManager(); }
