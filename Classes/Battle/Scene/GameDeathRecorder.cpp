#include "Battle/Scene/GameDeathRecorder.h"

namespace {

int counterAt(const std::vector<int>& counters, int index, bool isMirror) {
    if (isMirror || index < 0 || static_cast<std::size_t>(index) >= counters.size()) return 0;
    return counters[static_cast<std::size_t>(index)];
}

void setCounterAt(std::vector<int>& counters, int index, int count) {
    if (index >= 0 && static_cast<std::size_t>(index) < counters.size())
        counters[static_cast<std::size_t>(index)] = count;
}

}  // namespace

GameDeathRecorder* GameDeathRecorder::create() { return engine::createAndInit<GameDeathRecorder>(); }

void GameDeathRecorder::tick(float) {}
void GameDeathRecorder::turnChanged() {}
int GameDeathRecorder::getMultiKillCountAtIndex(int index, bool isMirror) {
    return counterAt(_multiKillCounts, index, isMirror);
}
int GameDeathRecorder::getSingleKillCountAtIndex(int index, bool isMirror) {
    return counterAt(_singleKillCounts, index, isMirror);
}
void GameDeathRecorder::setMultiKillCountAtIndex(int index, int count) { setCounterAt(_multiKillCounts, index, count); }
void GameDeathRecorder::setSingleKillCountAtIndex(int index, int count) {
    setCounterAt(_singleKillCounts, index, count);
}
void GameDeathRecorder::resetRecorder() {}
unsigned GameDeathRecorder::getPerfectDamage(bool) { return 0; }
void GameDeathRecorder::addDeathBySide(bool, bool, bool, bool) {}
void GameDeathRecorder::addPerfectDamage(bool) {}
