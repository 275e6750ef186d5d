// The fighter's resources besides its state machine: triggers and action
// points, rage, the buffs and leader buffs it holds with the attribute
// rebuild, the equipment's turn hooks and the area reset.

#include <algorithm>
#include <limits>
#include <string>

#include "Battle/Effects/AttributeBuff.h"
#include "Battle/Effects/DefendSkill.h"
#include "Battle/Effects/Equipment.h"
#include "Battle/Effects/LeaderAttributeBuff.h"
#include "Battle/Effects/LeaderAttributeBuffBomb.h"
#include "Battle/Effects/TurnBuffParalyze.h"
#include "Battle/Effects/TurnBuffStun.h"
#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/Units/AttributeRow.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/GameFactory.h"
#include "Core/DataManager.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kBuffTable = "BuffList.plist";
constexpr const char* kLeaderBuffTable = "LeaderBuffList.plist";
constexpr int kRunOnOpposingTurns = 1;
constexpr int kRunOnOwnTurns = 3;

// Returns a pointer into the loaded table, or null with a warning when the id is outside it. The
// row is shared, so callers work on a copy.
const engine::VariantMap* tableRow(const char* table, int id) {
    const engine::VariantList& rows = DataManager::getInstance()->getArrayByFileName(table);
    if (id < 0 || static_cast<std::size_t>(id) >= rows.size()) {
        ENGINE_WARN("fighter: buff row %d outside %s, no buff", id, table);
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(id)].asMap();
}

// Null for a trigger that is missing, is not a button or has no icon item, which lets the stun
// effects skip it.
AnimalActionButton* actionButtonOf(BehaviourTrigger* trigger) {
    auto* button = dynamic_cast<BehaviourTriggerButton*>(trigger);
    if (!button || !button->getIconItem()) return nullptr;
    return button->getIconItem()->getActionButton();
}

}  // namespace

// No sprite kind overrides the accessor; the direct read spares the frame a
// virtual hop per use.
GameLayer* Brain::gameLayer() const { return _character ? _character->Character::getGameLayer() : nullptr; }

// --- triggers and action points

BehaviourTrigger* Brain::getBehaviourTrigger() const {
    // The main trigger is required: without it the answer is null even if the auxiliary one
    // exists. The auxiliary one is chosen only during auto battle.
    if (!_mainBehaviourTrigger) return nullptr;
    if (!_auxiBehaviorTrigger) return _mainBehaviourTrigger;
    return AdventureManager::getInstance()->getEnableAutoBattle() ? _auxiBehaviorTrigger : _mainBehaviourTrigger;
}

// The fraction is dropped, so a buffed cost of 2.9 is paid as 2.
int Brain::getActionPointCost() { return static_cast<int>(_buffedAttribute.ApCost); }

int Brain::getActionPointProvide() { return static_cast<int>(_buffedAttribute.ApProvide); }

float Brain::getActionPointRecover() { return _buffedAttribute.ApRecover; }

bool Brain::isActionPointEnough() {
    GameLayer* layer = gameLayer();
    if (!layer || layer->isWinLose()) return false;
    // Partly filled points do not count: a gauge at 3.9 is read as 3.
    const int ap = static_cast<int>(layer->getActionPoint(_isMirror));
    // A flexible fighter can act with a single point; useActionPoint then takes what is there.
    if (_isFlexibleActionPoint) return ap > 0;
    // A cost above the side's whole gauge could never be paid: the side would
    // take turn after turn without acting and the other gauge would never
    // fill. A full gauge pays it.
    const int max = static_cast<int>(layer->getActionPointMax(_isMirror));
    const int cost = getActionPointCost();
    // With a gauge of 10 and a cost of 12, ten points suffice. With a maximum of zero the plain
    // cost applies.
    return ap >= (max > 0 && cost > max ? max : cost);
}

void Brain::useActionPoint() {
    GameLayer* layer = gameLayer();
    if (!layer) return;
    const int cost = getActionPointCost();
    const int ap = static_cast<int>(layer->getActionPoint(_isMirror));
    // A flexible fighter with cost 5 and 3 points pays 3; in the other cases the full cost is
    // passed on.
    layer->useActionPoint(_isFlexibleActionPoint && ap < cost ? ap : cost, _isMirror);
}

// Changes what the triggers hold, not the fighter's own cost, which getActionPointCost reads from
// the buffed attributes.
void Brain::setActionPointCost(int cost) {
    if (_mainBehaviourTrigger) _mainBehaviourTrigger->setActionPointCost(cost);
    if (_auxiBehaviorTrigger) _auxiBehaviorTrigger->setActionPointCost(cost);
}

// --- rage

void Brain::addRagePoint(int n) {
    // Rage is gathered only by the side that is not mirrored, and not during a rage attack, so the
    // hits of a rage skill do not refill the gauge it has spent.
    if (_isMirror || _rageAttack) return;
    if (DualManager::getInstance()->getRunningDual() || RiftManager::getInstance()->getIsRuningRift() ||
        ChallengeManager::getInstance()->getIsRuningChallenge()) {
        return;
    }
    if (!PlayerManager::getInstance()->isAnimalRageSkillEnable(_animalID)) return;
    const int before = _ragePoint;
    // Wide, so the largest gain a table's product saturates at cannot overflow.
    const long long sum = static_cast<long long>(_ragePoint) + n;
    _ragePoint = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), kMaxRagePoint));
    // The triggers are told only about a real change; gains at the maximum leave them alone.
    if (_ragePoint == before) return;
    if (_mainBehaviourTrigger) _mainBehaviourTrigger->ragePointChanged();
    if (_auxiBehaviorTrigger) _auxiBehaviorTrigger->ragePointChanged();
}

void Brain::useRagePoint() {
    // Emptied before the triggers are told, so that they find the spent value.
    _ragePoint = 0;
    for (BehaviourTrigger* trigger : {_mainBehaviourTrigger, _auxiBehaviorTrigger}) {
        if (!trigger) continue;
        trigger->playRageReleaseEffect();
        trigger->ragePointChanged();
    }
}

// --- buffs

bool Brain::addBuff(AttributeBuff* buff) {
    if (!buff) return false;
    // One buff per id: a second one is refused and the held one runs on without being renewed.
    for (engine::Ref* held : _attributeBuffs) {
        if (static_cast<AttributeBuff*>(held)->getBuffID() == buff->getBuffID()) return false;
    }
    _attributeBuffs.pushBack(buff);
    return true;
}

// Only queued. Until the queue is worked off the buff stays in _attributeBuffs and still counts
// for isStun, isParalyze and updateBuff.
void Brain::removeBuff(AttributeBuff* buff) { _attributeBuffsToRemove.pushBack(buff); }

// A buff is advanced by one of the two turn hooks at most: run type 1 here, run type 3 in
// buffOtherTurnEnd, other types by neither.
void Brain::buffTurnEnd() {
    // The snapshot keeps the walk valid if a buff's turnEnd changes the list.
    for (engine::Ref* held : _attributeBuffs.snapshot()) {
        auto* buff = static_cast<AttributeBuff*>(held);
        if (buff->getBuffRunType() == kRunOnOpposingTurns) buff->turnEnd();
    }
}

void Brain::buffOtherTurnEnd() {
    for (engine::Ref* held : _attributeBuffs.snapshot()) {
        auto* buff = static_cast<AttributeBuff*>(held);
        if (buff->getBuffRunType() == kRunOnOwnTurns) buff->turnEnd();
    }
}

AttributeBuff* Brain::generateNormalBuff(engine::VariantMap row, Brain* sender) {
    const std::string className = engine::lookup(row, "ClassName").asString();
    // A boss cannot be stunned; this is settled before a buff object is made.
    if (className == "TurnBuffStun" && _isBoss) return nullptr;
    // Held by the pool until the list takes it; a refused buff goes with the pool.
    auto* buff = dynamic_cast<AttributeBuff*>(GameFactory::CreateClass(className));
    if (!buff) {
        ENGINE_WARN("fighter: buff class \"%s\" skipped", className.c_str());
        return nullptr;
    }
    // Target, sender and row are set before addBuff, which compares the buff's id with those held.
    buff->setTargetBrain(this);
    buff->setSenderBrain(sender);
    buff->setupWithProp(row);
    if (!addBuff(buff)) return nullptr;
    // Comes after the list has accepted the buff, so a refused duplicate leaves no effect on the
    // screen.
    buff->generateBuffVfx(row);
    // The stun effect is drawn on the action buttons and is started only for the side that is not
    // mirrored.
    if (dynamic_cast<TurnBuffStun*>(buff) && !_isMirror) startStunEffect();
    return buff;
}

AttributeBuff* Brain::generateNormalBuff(engine::VariantMap row) { return generateNormalBuff(std::move(row), nullptr); }

AttributeBuff* Brain::generateBehitBuff(CombatInfo hit, Brain* sender) {
    const engine::VariantMap* row = tableRow(kBuffTable, hit.DamageBuffID);
    // A bad row id gives null after tableRow's warning, and the hit goes on without a buff.
    return row ? generateNormalBuff(*row, sender) : nullptr;
}

LeaderAttributeBuff* Brain::generateLeaderBuff(int rowIndex) {
    const engine::VariantMap* found = tableRow(kLeaderBuffTable, rowIndex);
    if (!found) return nullptr;
    engine::VariantMap row = *found;
    const std::string className = engine::lookup(row, "ClassName").asString();
    auto* buff = dynamic_cast<LeaderAttributeBuff*>(GameFactory::CreateClass(className));
    if (!buff) {
        ENGINE_WARN("fighter: leader buff class \"%s\" skipped", className.c_str());
        return nullptr;
    }
    buff->setBrain(this);
    buff->setupWithProp(row);
    // No check for duplicates, unlike addBuff: generating the same row twice gives two buffs whose
    // values add up.
    _leaderBuffs.pushBack(buff);
    return buff;
}

void Brain::addLeaderBuff(LeaderAttributeBuff* buff) {
    // Compares the object itself, not an id, so two different buffs from one row can both be held.
    if (buff && !_leaderBuffs.contains(buff)) _leaderBuffs.pushBack(buff);
}

void Brain::removeLeaderBuff(LeaderAttributeBuff* buff) { _leaderBuffs.eraseObject(buff); }

int Brain::getNegativeBuffCount() const {
    int count = 0;
    for (engine::Ref* held : _attributeBuffs)
        if (static_cast<AttributeBuff*>(held)->isNegativeBuff()) ++count;
    return count;
}

bool Brain::isParalyze() const {
    for (engine::Ref* held : _attributeBuffs)
        if (dynamic_cast<TurnBuffParalyze*>(held)) return true;
    return false;
}

bool Brain::isStun() const {
    for (engine::Ref* held : _attributeBuffs)
        if (dynamic_cast<TurnBuffStun*>(held)) return true;
    return false;
}

LeaderAttributeBuffBomb* Brain::getLeaderBuffBomb() const {
    // With several bombs the first in list order is returned.
    for (engine::Ref* held : _leaderBuffs)
        if (auto* bomb = dynamic_cast<LeaderAttributeBuffBomb*>(held)) return bomb;
    return nullptr;
}

void Brain::startStunEffect() {
    for (BehaviourTrigger* trigger : {_mainBehaviourTrigger, _auxiBehaviorTrigger})
        if (AnimalActionButton* button = actionButtonOf(trigger)) button->startStunEffect();
}

void Brain::endStunEffect() {
    for (BehaviourTrigger* trigger : {_mainBehaviourTrigger, _auxiBehaviorTrigger})
        if (AnimalActionButton* button = actionButtonOf(trigger)) button->endStunEffect();
}

void Brain::updateBuff() {
    // Block and BlockRate keep what they hold: no battle rule reads them.
    CharacterAttribute buffed = _baseAttribute;
    buffed.Block = _buffedAttribute.Block;
    buffed.BlockRate = _buffedAttribute.BlockRate;
    // The sum starts from the base attributes on each call, so repeated calls do not pile up: a
    // base of 10 with parts of 3 and -2 gives 11 every time.
    for (engine::Ref* held : _equipments)
        AttributeRow::addWithoutBlock(buffed, static_cast<Equipment*>(held)->getEquipAttribute());
    for (engine::Ref* held : _attributeBuffs)
        AttributeRow::addWithoutBlock(buffed, static_cast<AttributeBuff*>(held)->getBuffValue());
    for (engine::Ref* held : _leaderBuffs)
        AttributeRow::addWithoutBlock(buffed, static_cast<LeaderAttributeBuff*>(held)->getBuffValue());
    for (engine::Ref* held : _defendSkills)
        AttributeRow::addWithoutBlock(buffed, static_cast<DefendSkill*>(held)->getDefendBuff());
    // Assigned in one go at the end, so whatever reads the attributes while the parts are
    // collected sees the previous complete set.
    _buffedAttribute = buffed;
}

// --- the equipment's turn hooks, in list order

#define FORWARD_TO_EQUIPMENT(operation, hook)                                                                    \
    void Brain::operation() {                                                                                    \
        for (std::size_t i = 0; i < _equipments.size(); ++i) static_cast<Equipment*>(_equipments.at(i))->hook(); \
    }
// Each line defines one Brain method that calls the named hook on the whole list. The loop goes by
// index and reads the size again at each step, so a hook that appends equipment leaves no invalid
// iterator and the new piece is called too.
FORWARD_TO_EQUIPMENT(playEquipGameStartEffect, playGameStartEffect)
FORWARD_TO_EQUIPMENT(playEquipNormalTurnStartEffect, playNormalTurnStartEffect)
FORWARD_TO_EQUIPMENT(playEquipMirrorTurnStartEffect, playMirrorTurnStartEffect)
FORWARD_TO_EQUIPMENT(playEquipNormalTurnEndEffect, playNormalTurnEndEffect)
FORWARD_TO_EQUIPMENT(playEquipMirrorTurnEndEffect, playMirrorTurnEndEffect)
FORWARD_TO_EQUIPMENT(playEquipItemStateEndEffect, playItemStateEndEffect)
#undef FORWARD_TO_EQUIPMENT

void Brain::resetBrain() {
    // Each attribute buff has its effect stopped here but leaves the list only through the removal
    // queue. The attributes are not recomputed in this method; that is left to updateBuff.
    for (engine::Ref* held : _attributeBuffs.snapshot()) {
        auto* buff = static_cast<AttributeBuff*>(held);
        buff->stopBuffEffect();
        removeBuff(buff);
    }
    // Emptied before the switch to Idle, so the idle effects start from a clear record.
    _stateWorldVfx.clear();
    _stateWorldVfxPlayed.clear();
    changeStateVfx("Idle");
    // Leader buffs go at once, without the queue used for attribute buffs.
    _leaderBuffs.clear();
    _enableFirstHit = false;
    _firstHitCritRate = 0.0f;
    // Skills and equipment stay held and are only reset.
    for (engine::Ref* held : _defendSkills.snapshot()) static_cast<DefendSkill*>(held)->resetDefendSkill();
    _behitCount = 0;
    _attackCount = 0;
    for (engine::Ref* held : _equipments.snapshot()) static_cast<Equipment*>(held)->resetEquipment();
}
