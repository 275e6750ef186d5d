// The turn engine: two action-point gauges filling in real time, the turn
// machine (wait, normal turn, mirror turn, buff state, item state) and the
// end of the battle.

#include <algorithm>

#include "Battle/Effects/Bullet.h"
#include "Battle/Scene/GameDeathRecorder.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/LootHealth.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "Battle/Units/BehaviourTrigger.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/BrainState.h"
#include "GameModes/AdventureManager.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "engine/base/Log.h"

namespace {

constexpr int kChargedRage = 500;
// Whole enough to survive the cast to int in playAllDead: 100,000,000 is exact as a float and fits
// a 32-bit int.
constexpr float kPlayAllDeadDamage = 100000000.0f;
constexpr float kConditionHealShare = 0.1f;

// Tutorial triggers of the turn engine.

// A gauge without a maximum shows empty rather than 0 / 0.
float gaugeRate(float ap, float maximum) { return maximum > 0.0f ? ap / maximum : 0.0f; }

}  // namespace

int GameLayer::getCurrentTurnState() { return _turnState; }

// Rebuilds one side's gauge from its living fighters and keeps the filled share rather than the
// points. At 30 of 60, a death that lowers the maximum to 40 leaves 20. A side with nobody alive
// ends with maximum, recovery and points all at zero.
void GameLayer::setupActionPoint(bool isMirror) {
    float& ap = isMirror ? _mirrorAP : _normalAP;
    float& maximum = isMirror ? _mirrorAPMax : _normalAPMax;
    float& recover = isMirror ? _mirrorAPRecover : _normalAPRecover;
    // Must be taken before the maximum is cleared below. A gauge that had no maximum yet counts as
    // empty, which also avoids dividing by zero.
    const float fraction = maximum > 0.0f ? ap / maximum : 0.0f;
    maximum = 0.0f;
    recover = 0.0f;
    for (Brain* brain : _brains) {
        if (!brain->getIsAlive() || brain->getIsMirror() != isMirror) continue;
        maximum += static_cast<float>(brain->getActionPointProvide());
        recover += brain->getActionPointRecover();
    }
    ap = fraction * maximum;
}

float GameLayer::getActionPoint(bool isMirror) { return isMirror ? _mirrorAP : _normalAP; }

// Stores the value as given, without the limits that useActionPoint and addActionPoint apply.
void GameLayer::setActionPoint(float ap, bool isMirror) { (isMirror ? _mirrorAP : _normalAP) = ap; }

// Spends points but stops at zero: a cost of 30 on a gauge of 20 leaves 0. The label still shows
// the full cost of 30.
void GameLayer::useActionPoint(int n, bool isMirror) {
    float& ap = isMirror ? _mirrorAP : _normalAP;
    ap = std::max(0.0f, ap - static_cast<float>(n));
    if (_hudLayer) _hudLayer->showAPLabel(n, isMirror);
}

// Caps the gauge at its maximum: 55 plus 10 on a gauge of 60 gives 60.
void GameLayer::addActionPoint(float n, bool isMirror) {
    float& ap = isMirror ? _mirrorAP : _normalAP;
    ap = std::min(ap + n, isMirror ? _mirrorAPMax : _normalAPMax);
}

// A gauge filled during the wait state starts its side's turn at the next update. If both are
// full, the normal side goes first.
void GameLayer::chargeActionPoint(bool isMirror) {
    if (isMirror)
        _mirrorAP = _mirrorAPMax;
    else
        _normalAP = _normalAPMax;
}

// Does nothing for the mirror side; rage is handed out to normal fighters only.
void GameLayer::chargeRagePoint(bool isMirror) {
    if (isMirror) return;
    for (Brain* brain : _brains)
        if (!brain->getIsMirror()) brain->addRagePoint(kChargedRage);
}

bool GameLayer::isWinLose() { return _winFlag || _loseFlag; }

// A mirror fighter still in the list but no longer alive counts as dead, so this can be true
// before the list is cleared. It is also true for an empty list.
bool GameLayer::detectMirrorDeath() {
    for (Brain* brain : _brains)
        if (brain->getIsMirror() && brain->getIsAlive()) return false;
    return true;
}

bool GameLayer::detectNormalDeath() {
    for (Brain* brain : _brains)
        if (!brain->getIsMirror()) return false;
    return true;
}

void GameLayer::refreshHudGauges() {
    if (!_hudLayer) return;
    _hudLayer->updateActionBar(gaugeRate(_normalAP, _normalAPMax), false);
    _hudLayer->updateActionBar(gaugeRate(_mirrorAP, _mirrorAPMax), true);
    _hudLayer->updateActionPoint(static_cast<int>(_normalAP), false);
    _hudLayer->updateActionPoint(static_cast<int>(_mirrorAP), true);
}

// Runs each frame outside the tutorial and measures whether the fighting achieves anything. A drop
// in the summed life of both sides, or a change in the number of fighters, counts as an effect and
// resets the counters. Healing alone does not.
void GameLayer::watchEffect() {
    const bool ownTurn = _turnState == TURN_STATE_NORMAL || _turnState == TURN_STATE_MIRROR;
    const bool mirrorTurn = _turnState == TURN_STATE_MIRROR;
    float life = 0.0f;
    bool attacking = false;
    bool sideAttacking = false;
    for (Brain* brain : _brains) {
        life += brain->getCurrentLifePoint();
        if (brain->getCurrentBrainState() != BRAIN_STATE_ATTACK) continue;
        attacking = true;
        // Only attackers of the side whose turn it is count towards draining that turn; attackers
        // of either side count towards the stalemate.
        sideAttacking = sideAttacking || brain->getIsMirror() == mirrorTurn;
    }
    if (attacking) _givenUpInARow = 0;
    if (life < _lastFieldLife || _brains.size() != _lastFieldFighters) {
        _framesWithoutEffect = 0;
        _stalemateFrames = 0;
        _givenUpInARow = 0;
    } else {
        // The test for equality counts a drained turn once, on the frame the limit is reached,
        // although the counter may run on past it. _stalemateFrames is not cleared when a turn
        // starts, so it adds up over several turns.
        if (ownTurn && sideAttacking && ++_framesWithoutEffect == kTurnWithoutEffectFrames) ++_drainedTurnCount;
        if (attacking) ++_stalemateFrames;
    }
    _lastFieldLife = life;
    _lastFieldFighters = _brains.size();
    // Hits that take nothing (a gut holds its fighter at 1 life until the
    // turn is over) can still earn an attack's cost back by its combo, and
    // the turn would never close.
    if (ownTurn && _framesWithoutEffect >= kTurnWithoutEffectFrames) (mirrorTurn ? _mirrorAP : _normalAP) = 0.0f;
}

// Ends an AI's turn that would otherwise hang because nobody attacks. A player's manual turn is
// never cut short, and _turnGivenUp keeps a turn from being given up twice. An AI without
// strategies gives up at once; one with strategies gets kTurnAtRestFrames frames of unbroken rest
// first.
void GameLayer::watchAtRest() {
    const bool mirrorTurn = _turnState == TURN_STATE_MIRROR;
    const bool aiTurn = mirrorTurn || (_turnState == TURN_STATE_NORMAL && _isAutoBattle);
    if (!aiTurn || _turnGivenUp) return;
    AIBehaviourManager* ai = mirrorTurn ? _mirrorAI : _normalAI;
    const bool noStrategy = !ai || ai->getStrategies().empty();
    _framesAtRest = isFieldAtRest() ? _framesAtRest + 1 : 0;
    if (!noStrategy && _framesAtRest < kTurnAtRestFrames) return;
    // Tested before the increment below, so only the first surrender of the battle is logged.
    if (_givenUpTurnCount == 0)
        ENGINE_WARN("battle: the %s side's AI %s; it gives up its turn (later ones are not logged)",
                    mirrorTurn ? "mirror" : "normal",
                    noStrategy ? "has no strategy" : "started no attack while the field rested");
    ++_givenUpTurnCount;
    ++_givenUpInARow;
    // The points go, and so does the hold on the turn of a fighter whose
    // cost is nothing: the turn closes once the field rests.
    _turnGivenUp = true;
    (mirrorTurn ? _mirrorAP : _normalAP) = 0.0f;
}

void GameLayer::startNormalTurn(float dt) {
    _framesWithoutEffect = 0;
    _framesAtRest = 0;
    _turnGivenUp = false;
    // Cuts off what the last fill added beyond the maximum: 61 on a gauge of 60 becomes 60.
    _normalAP = _normalAPMax;
    _turnState = TURN_STATE_NORMAL;
    if (_hudLayer) _hudLayer->updateTurnName(TURN_STATE_NORMAL);
    ++_normalTurnCount;
    ++_normalMoveTurn;
    // The move-turn counters hold turns in a row for one side, so each side's start clears the
    // other's. Two normal turns and then a mirror turn give normal 1, 2, 0 and mirror 0, 0, 1.
    _mirrorMoveTurn = 0;
    AdventureManager::getInstance()->updateMoveTurn(_normalMoveTurn);
    for (std::size_t i = 0; i < _brains.size(); ++i) _brains.at(i)->playEquipNormalTurnStartEffect();
    if (TutorialManager::getInstance()->getIsTutorialRunning()) {
        for (std::size_t i = 0; i < _behaviours.size(); ++i) _behaviours.at(i)->tick(dt);
        TutorialTriggers::raise(TutorialEvent::PlayerTurnBegins);
    }
}

void GameLayer::startMirrorTurn() {
    _framesWithoutEffect = 0;
    _framesAtRest = 0;
    _turnGivenUp = false;
    _mirrorAP = _mirrorAPMax;
    _turnState = TURN_STATE_MIRROR;
    if (_hudLayer) _hudLayer->updateTurnName(TURN_STATE_MIRROR);
    ++_mirrorTurnCount;
    ++_mirrorMoveTurn;
    _normalMoveTurn = 0;
    const bool mirrorHeals = AdventureManager::getInstance()->getIsRunningAdventure() &&
                             AdventureManager::getInstance()->getAdvCondition() == ADV_CONDITION_MIRROR_RECOVER;
    // The index loop reads size() again on each pass, so a start effect that alters the list does
    // not leave it with a stale iterator.
    for (std::size_t i = 0; i < _brains.size(); ++i) {
        Brain* brain = _brains.at(i);
        brain->playEquipMirrorTurnStartEffect();
        if (mirrorHeals && brain->getIsMirror()) {
            const CharacterAttribute buffed = brain->getBuffedAttribute();
            // Heals a tenth of the buffed life: Life 2000 with LifeRate 1 gives 200. The start
            // effect above runs first, so the attributes are read after it.
            brain->addLife(buffed.Life * buffed.LifeRate * kConditionHealShare);
        }
    }
}

// Runs once per frame. The turn goes from wait to normal or mirror, then buff, item and back to
// wait. The watchers run before the switch, so a turn given up or a stalemate reached in this
// frame is acted on in the same frame.
void GameLayer::updateActionBarState(float dt) {
    refreshHudGauges();
    if (!TutorialManager::getInstance()->getIsTutorialRunning()) {
        watchEffect();
        watchAtRest();
    }
    switch (_turnState) {
        case TURN_STATE_WAIT: {
            _lastMirrorSelectedBtn = nullptr;
            _lastNormalSelectedBtn = nullptr;
            for (std::size_t i = 0; i < _brains.size(); ++i) _brains.at(i)->setHitCount(0);
            // Fighters that attack on while no hit can take life (spells that
            // land where nobody stands) would fight for ever; so would sides
            // whose AIs give up every turn.
            const bool noLifeTaken = _stalemateFrames >= kStalemateFrames;
            // A battle already decided keeps its result; the stalemate can only turn an open one
            // into a loss.
            if ((noLifeTaken || _givenUpInARow >= kGivenUpTurnsInARow) && !isWinLose()) {
                if (noLifeTaken)
                    ENGINE_WARN("battle: %d frames of attacks have taken no life; the player's side has lost",
                                _stalemateFrames);
                else
                    ENGINE_WARN("battle: %d turns in a row given up without an attack; the player's side has lost",
                                _givenUpInARow);
                _loseFlag = true;
                _endedInStalemate = true;
                playBattleEnd();
                break;
            }
            if (!detectMirrorDeath() && !detectNormalDeath()) {
                // The normal gauge first: in a frame in which it fills the
                // mirror gauge does not move.
                _normalAP += _normalAPRecover * dt;
                // Written as a negation so that a gauge exactly at its maximum counts as full too.
                // Points left over from the side's last turn stay in the gauge, so a side that
                // spent little fills sooner.
                if (!(_normalAP < _normalAPMax)) {
                    startNormalTurn(dt);
                    break;
                }
                _mirrorAP += _mirrorAPRecover * dt;
                if (!(_mirrorAP < _mirrorAPMax)) startMirrorTurn();
            } else if (isWinLose()) {
                playBattleEnd();
            }
            break;
        }
        case TURN_STATE_NORMAL:
        case TURN_STATE_MIRROR:
            if (needChangeState()) {
                // Kept in a local because startBuffState overwrites _turnState before the tutorial
                // event below is raised.
                const bool normalTurn = _turnState == TURN_STATE_NORMAL;
                for (std::size_t i = 0; i < _brains.size(); ++i) {
                    if (normalTurn)
                        _brains.at(i)->playEquipNormalTurnEndEffect();
                    else
                        _brains.at(i)->playEquipMirrorTurnEndEffect();
                }
                startBuffState();
                if (normalTurn) TutorialTriggers::raise(TutorialEvent::PlayerTurnEnds);
            }
            break;
        case TURN_STATE_BUFF:
            startItemState();
            break;
        case TURN_STATE_ITEM:
            if (_deathRecorder) _deathRecorder->turnChanged();
            // The next wait begins only when all loot is gone and no kill effect is still running;
            // until then the item state repeats every frame.
            if (_items.empty() && _killEffectActiveCount <= 0) startWaitState();
            for (std::size_t i = 0; i < _brains.size(); ++i) _brains.at(i)->playEquipItemStateEndEffect();
            break;
    }
}

// Bullets still queued in _bulletsToAdd count as well; otherwise a turn could close between a shot
// and its bullet entering the field.
bool GameLayer::isFieldAtRest() const {
    for (Brain* brain : _brains)
        if (brain->getCurrentBrainState() != BRAIN_STATE_IDLE) return false;
    return _damageZones.empty() && _bullets.empty() && _bulletsToAdd.empty();
}

// A turn closes once the field rests and no fighter of the acting side can afford an action. With
// 10 points left and a cheapest cost of 15 it ends; at a cost of 10 it stays open. A given-up turn
// skips the cost check but still waits for rest.
bool GameLayer::needChangeState() {
    if (!isFieldAtRest()) return false;
    if (_turnGivenUp) return true;
    for (Brain* brain : _brains) {
        const bool ownTurn = brain->getIsMirror() ? _turnState == TURN_STATE_MIRROR : _turnState == TURN_STATE_NORMAL;
        if (ownTurn && brain->isActionPointEnough()) return false;
    }
    return true;
}

void GameLayer::startBuffState() {
    // The side whose turn ended counts its buffs as "other side's turn".
    const bool mirrorTurnEnded = _turnState == TURN_STATE_MIRROR;
    for (std::size_t i = 0; i < _brains.size(); ++i) {
        Brain* brain = _brains.at(i);
        if (brain->getIsMirror() != mirrorTurnEnded)
            brain->buffTurnEnd();
        else
            brain->buffOtherTurnEnd();
    }
    _turnState = TURN_STATE_BUFF;
}

void GameLayer::startItemState() {
    _turnState = TURN_STATE_ITEM;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // The cast picks out health loot and passes over other items. The item state then waits
        // for the list to empty.
        if (auto* health = dynamic_cast<LootHealth*>(_items.at(i))) health->startFinish();
    }
}

void GameLayer::startWaitState() {
    _turnState = TURN_STATE_WAIT;
    if (!detectNormalDeath() && !detectMirrorDeath() && _hudLayer) _hudLayer->updateTurnName(TURN_STATE_WAIT);
}

// In the tutorial a loss raises an event instead of the lose screen, and is checked before a win.
// Outside it, a win takes precedence if both flags are set.
void GameLayer::playBattleEnd() {
    pause();
    if (TutorialManager::getInstance()->getIsTutorialRunning() && _loseFlag) {
        TutorialTriggers::raise(TutorialEvent::BattleLost);
    } else if (_winFlag) {
        if (_gameScene) _gameScene->playWin();
    } else if (_loseFlag) {
        if (_gameScene) _gameScene->playLose();
    }
}

// Deals each fighter of the side one huge hit through receieveCombatInfo, the path for combat
// damage, instead of writing its life directly.
void GameLayer::playAllDead(bool isMirror) {
    for (std::size_t i = 0; i < _brains.size(); ++i) {
        Brain* brain = _brains.at(i);
        if (brain->getIsMirror() != isMirror) continue;
        CombatInfo hit;
        hit.attackerId = -1;
        hit.Damage = static_cast<int>(kPlayAllDeadDamage);
        hit.critDamageFactor = 1.0f;
        hit.armorFactor = 1.0f;
        brain->receieveCombatInfo(hit);
    }
}
