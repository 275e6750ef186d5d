/*
 * Collects deaths as they are reported, shows their effects through the HUD and keeps the kill
 * totals. addDeathBySide files each death under the side of the fighter that died; tick looks at
 * the pending flags once every kCheckSeconds, and turnChanged makes a last check, commits the
 * turn's kill count and clears the turn's state. Only mirror-side deaths reach the counters, and
 * those totals outlive the turn until resetKillData.
 */
#include "Battle/Scene/GameDeathRecorder.h"

#include <algorithm>

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"

GameDeathRecorder* GameDeathRecorder::create() { return engine::createAndInit<GameDeathRecorder>(); }

bool GameDeathRecorder::init() {
    if (!engine::Node::init()) return false;
    _lastKillCount = -1;
    _perfectDamage = 0;
    resetKillData();
    return true;
}

void GameDeathRecorder::resetKillData() {
    std::fill(std::begin(_multiKill), std::end(_multiKill), 0);
    std::fill(std::begin(_singleKill), std::end(_singleKill), 0);
}

void GameDeathRecorder::resetTurnRecorder() {
    _normalDeaths.clear();
    _mirrorDeaths.clear();
    _normalDeathFlag = false;
    _mirrorDeathFlag = false;
    _checkTimer = 0.0f;
    _lastKillCount = -1;
}

void GameDeathRecorder::resetRecorder() {
    resetKillData();
    resetTurnRecorder();
}

void GameDeathRecorder::addDeathBySide(bool isMirror, bool air, bool perfect, bool poison) {
    // An airborne poison kill gives 1 | 4 = 5, which raises both _singleKill[0] and
    // _singleKill[2]; a plain kill gives 0 and raises none.
    const int code = (air ? DEATH_AIR : 0) | (perfect ? DEATH_PERFECT : 0) | (poison ? DEATH_POISON : 0);
    if (isMirror) {
        HUDLayer* hud = _gameLayer ? _gameLayer->getHudLayer() : nullptr;
        if (hud) hud->showKillEffect(code);
        // The dead fighter is on the mirror side, so the credit goes to the other one; passing
        // isMirror on would make the call do nothing.
        addSingleKillByDeathType(code, false);
        _mirrorDeaths.push_back(code);
        _mirrorDeathFlag = true;
    } else {
        _normalDeaths.push_back(code);
        _normalDeathFlag = true;
    }
}

void GameDeathRecorder::addSingleKillByDeathType(int code, bool isMirror) {
    if (isMirror) return;
    if (code & DEATH_AIR) ++_singleKill[0];
    if (code & DEATH_PERFECT) ++_singleKill[1];
    if (code & DEATH_POISON) ++_singleKill[2];
}

void GameDeathRecorder::addMultiKillAtIndex(int index, bool isMirror) {
    if (isMirror) return;
    // More than five deaths in one turn count with five.
    ++_multiKill[std::clamp(index, 0, kMultiKillSlots - 1)];
}

int GameDeathRecorder::getMultiKillCountAtIndex(int index, bool isMirror) const {
    if (isMirror || index < 0 || index >= kMultiKillSlots) return 0;
    return _multiKill[index];
}

int GameDeathRecorder::getSingleKillCountAtIndex(int index, bool isMirror) const {
    if (isMirror || index < 0 || index >= kSingleKillSlots) return 0;
    return _singleKill[index];
}

void GameDeathRecorder::addPerfectDamage(bool isMirror) {
    if (!isMirror) ++_perfectDamage;
}

unsigned GameDeathRecorder::getPerfectDamage(bool isMirror) { return isMirror ? 0u : _perfectDamage; }

void GameDeathRecorder::tick(float dt) {
    _checkTimer += dt;
    if (_checkTimer >= kCheckSeconds) {
        checkDeathInThisTurn(false);
        _checkTimer = 0.0f;
    }
}

void GameDeathRecorder::checkDeathInThisTurn(bool turnEnd) {
    HUDLayer* hud = _gameLayer ? _gameLayer->getHudLayer() : nullptr;
    if (_mirrorDeathFlag) {
        const int deaths = static_cast<int>(_mirrorDeaths.size());
        // The list lasts until the turn ends, so this is a running total: two deaths at one check
        // and a third later give 2, then 3, and only 3 is committed.
        if (deaths > 0) _lastKillCount = deaths;
        const bool wipe = deaths == _mirrorGroupCount && _gameLayer && _gameLayer->getCurrentTurnCount(false) == 1;
        if (hud) hud->setIsOneTurnKill(wipe);
        if (wipe) addMultiKillAtIndex(0, false);
        if (deaths >= 2) {
            if (hud) hud->showMultiKillEffect(std::min(deaths, kMultiKillSlots - 1));
        } else if (wipe) {
            if (hud) hud->showMultiKillEffect(0);
        }
        // Later checks skip this block until another enemy dies, so no effect is repeated.
        _mirrorDeathFlag = false;
    }
    _normalDeathFlag = false;
    // Without the test a turn with no kill would pass -1, which addMultiKillAtIndex clamps to 0,
    // the wipe counter.
    if (turnEnd && _lastKillCount > 0) addMultiKillAtIndex(_lastKillCount, false);
}

void GameDeathRecorder::turnChanged() {
    checkDeathInThisTurn(true);
    resetTurnRecorder();
}
