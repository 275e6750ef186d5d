/*
 * Ties a stun to two side-dependent steps: a mirror-side holder is counted at set-up, and a
 * normal-side holder has its display ended when the effects stop.
 */
#include "Battle/Effects/TurnBuffStun.h"

#include "Battle/Units/Brain.h"
#include "PlayerManager/DailyQuestManager.h"

namespace {

constexpr int kStunnedEnemiesCounter = 20;

}  // namespace

TurnBuffStun* TurnBuffStun::create() { return engine::createAndInit<TurnBuffStun>(); }

void TurnBuffStun::setupWithProp(engine::VariantMap& row) {
    TurnBuff::setupWithProp(row);
    if (_targetBrain && _targetBrain->getIsMirror())
        DailyQuestManager::getInstance()->addBattleData(kStunnedEnemiesCounter, 1);
}

void TurnBuffStun::stopBuffEffect() {
    TurnBuff::stopBuffEffect();
    if (_targetBrain && !_targetBrain->getIsMirror()) _targetBrain->endStunEffect();
}
