#pragma once
// What the battle reads of the adventure record until the mode records are
// part of the build: nothing runs, no assistant, no boss dialogue.

namespace battle_records {

bool isAdventureRunning();
bool showAssistanceButton();
int advGroupID();
int advWorldID();
int advStageID();
int advLevelID();
int saveAreaID();
int advBossDialogID();
int advCondition();
int advStageType();
bool isCurrentAreaLast();
bool addAdvStep();
void setupBattleStatus();
void updateMoveTurn(int turns);
void setupLifeRecover(float value);
// AdventureManager::getEnableAutoBattle
bool enableAutoBattle();
// AdventureManager::setLifeRateWithPosition, setMirrorLifeRateWithPosition
void setLifeRateWithPosition(int position, float rate);
void setMirrorLifeRateWithPosition(int position, float rate);
bool isDualRunning();
bool isDualDataTest();
bool isRiftRunning();
bool isChallengeRunning();
int challengeStageID();
void resetChallengeManager();

}  // namespace battle_records
