/*
 * Adds an action-point drain to each turn end, using a rate read once at set-up.
 */
#include "Battle/Effects/TurnBuffParalyze.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Units/Brain.h"
#include "PlayerManager/DailyQuestManager.h"

namespace {

constexpr int kParalysedEnemiesCounter = 18;

}  // namespace

TurnBuffParalyze* TurnBuffParalyze::create() { return engine::createAndInit<TurnBuffParalyze>(); }

void TurnBuffParalyze::setupWithProp(engine::VariantMap& row) {
    TurnBuff::setupWithProp(row);
    _paralyzeRate = engine::lookup(row, "ParalyzeRate").asFloat();
    if (_targetBrain && _targetBrain->getIsMirror())
        DailyQuestManager::getInstance()->addBattleData(kParalysedEnemiesCounter, 1);
}

void TurnBuffParalyze::turnEnd() {
    // The base call may already have asked for this buff's removal; the drain below still follows,
    // so the last turn end costs points too.
    TurnBuff::turnEnd();
    GameLayer* layer = targetLayer();
    if (!layer) return;
    const bool mirror = _targetBrain->getIsMirror();
    // The fraction is dropped: a provision of 5 at rate 0.5 drains 2 points.
    const int amount = static_cast<int>(static_cast<float>(_targetBrain->getActionPointProvide()) * _paralyzeRate);
    layer->useActionPoint(amount, mirror);
    if (HUDLayer* hud = layer->getHudLayer()) hud->showParalyzeEffect(mirror);
}
