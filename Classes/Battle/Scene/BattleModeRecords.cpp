/*
 * Answers each query with a constant and keeps no state: the setters drop their arguments, so
 * nothing passed to them can be read back.
 */
#include "Battle/Scene/BattleModeRecords.h"

namespace battle_records {

bool isAdventureRunning() { return false; }
bool showAssistanceButton() { return false; }
int advGroupID() { return 0; }
int advWorldID() { return 1; }
// Not all the numbers share one idle value: stage, boss dialogue and condition answer -1, the
// world 1, the others 0.
int advStageID() { return -1; }
int advLevelID() { return 0; }
int saveAreaID() { return 0; }
int advBossDialogID() { return -1; }
int advCondition() { return -1; }
int advStageType() { return 0; }
// The one yes among the yes-or-no answers here.
bool isCurrentAreaLast() { return true; }
bool addAdvStep() { return false; }
void setupBattleStatus() {}
void updateMoveTurn(int) {}
void setupLifeRecover(float) {}
bool enableAutoBattle() { return false; }
void setLifeRateWithPosition(int, float) {}
void setMirrorLifeRateWithPosition(int, float) {}
bool isDualRunning() { return false; }
bool isDualDataTest() { return false; }
bool isRiftRunning() { return false; }
bool isChallengeRunning() { return false; }
int challengeStageID() { return 0; }
void resetChallengeManager() {}

}  // namespace battle_records
