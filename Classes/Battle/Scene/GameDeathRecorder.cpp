#include "Battle/Scene/GameDeathRecorder.h"

GameDeathRecorder* GameDeathRecorder::create() { return engine::createAndInit<GameDeathRecorder>(); }

void GameDeathRecorder::tick(float) {}
void GameDeathRecorder::turnChanged() {}
void GameDeathRecorder::resetRecorder() {}
unsigned GameDeathRecorder::getPerfectDamage(bool) { return 0; }
void GameDeathRecorder::addDeathBySide(bool, bool, bool, bool) {}
void GameDeathRecorder::addPerfectDamage(bool) {}
