// The fighter's attacks and outgoing hits: attack starts, the damage and
// critical decision of its zones, its bullets, leader flags, target choice,
// the first-hit critical and the running-skill list.

#include <algorithm>
#include <cmath>
#include <string>

#include "Battle/Effects/Bullet.h"
#include "Battle/Effects/DamageZone.h"
#include "Battle/Effects/LeaderAttributeBuff.h"
#include "Battle/Effects/RunningSkill.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Units/BehaviourTrigger.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/GameFactory.h"
#include "Battle/Units/WholeNumber.h"
#include "Core/RandomSource.h"
#include "GameModes/ChallengeManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

namespace {

// skillNumber accepts this slot besides 0 to 3, and only when its caller passes withRageSlot.
constexpr int kRageSkillSlot = 99;
constexpr int kSkillSlots = 4;
constexpr int kPositions = 5;
constexpr int kLeaderFlagBits = 32;
// Caps the damage after the critical factor, so a hit of 900000 with factor 2 ends at 1000000, not
// at 1800000.
constexpr float kMaxZoneDamage = 1000000.0f;
constexpr float kMaxCritDamage = 100.0f;

// Rolls move in steps of 0.01 and pass when below the rate, so finer differences between rates
// vanish: 0.251 and 0.259 both pass at a roll of 0.25 and both fail at 0.26.
float chanceRoll() { return static_cast<float>(RandomSource::getInstance()->nextInt(100)) / 100.0f; }

// Picks the zones that get limits in generateDamageZone. For hosts 0 and 2 the critical rate,
// critical factor and damage are clamped; other host values keep what was computed.
bool isFighterHost(int host) { return host == 0 || host == 2; }

}  // namespace

// --- attack starts

void Brain::startAttackState() {
    changeStateVfx("Attack");
    // Must be set before the checks below, because abandonAttack does nothing unless the fighter
    // is in the Attack state.
    _currentBrainState = BRAIN_STATE_ATTACK;
    // A rage attack is paid with rage, not with the trigger's points.
    if (_currentSkill != _rageSkillID) {
        if (BehaviourTrigger* trigger = getBehaviourTrigger()) trigger->setTriggerUsed();
    }
    if (_currentSkill < 0 || static_cast<std::size_t>(_currentSkill) >= _skillList.size()) {
        ENGINE_WARN("fighter %d: skill %d outside its %zu skills; the attack ends", _animalID, _currentSkill,
                    _skillList.size());
        abandonAttack();
        return;
    }
    const engine::VariantMap& row = _skillList[static_cast<std::size_t>(_currentSkill)].asMap();
    std::string animKey = engine::lookup(row, "SkillAnimKey").asString();
    if (_character) {
        _character->playSkillAnim(animKey);
        // The duration is twice the animation's frame count, so 15 animation frames give 30 attack
        // frames. The skill gets the same number as its start phase at the end of this method.
        _attackFrames = static_cast<int>(2.0f * static_cast<float>(_character->getSkillAnimFrameCount(animKey)));
    }
    const std::string className = engine::lookup(row, "SkillClass").asString();
    auto* skill = dynamic_cast<RunningSkill*>(GameFactory::CreateClass(className));
    if (!skill) {
        ENGINE_WARN("fighter %d: skill class \"%s\" makes no skill; the attack ends", _animalID, className.c_str());
        abandonAttack();
        return;
    }
    skill->setupWithProp(row, this);
    addRunningSkill(skill);
    skill->setStartFrameCount(_attackFrames);
}

void Brain::startRageAttackState() {
    // Has to come before startAttackState, which compares _currentSkill with _rageSkillID to
    // decide whether the trigger is used up and takes the skill row from this index.
    _currentSkill = _rageSkillID;
    _rageAttack = true;
    startAttackState();
    useRagePoint();
    GameLayer* layer = gameLayer();
    if (layer && layer->getHudLayer() && _character)
        layer->getHudLayer()->normalRageStart(_animalID, _animalRare, _character->getBodyPoint());
}

// --- outgoing hits

float Brain::skillNumber(const engine::VariantMap& curve, bool withRageSlot) {
    // A curve counts only if its slot is known: 0 to 3, or 99 where the rage slot is allowed. Any
    // other slot adds 0 without asking the PlayerManager. The level passed on is the one of that
    // same slot.
    const int slot = engine::lookup(curve, "SkillSlot").asInt();
    const bool named = (slot >= 0 && slot < kSkillSlots) || (withRageSlot && slot == kRageSkillSlot);
    if (!named) return 0.0f;
    return PlayerManager::getInstance()->getAnimalSkillNumber(_animalID, engine::lookup(curve, "CurveID").asInt(),
                                                              getSkillLevel(slot));
}

void Brain::generateDamageZone(Character* character, int host, int attackerId, engine::Vec2 origin,
                               const engine::VariantMap& row) {
    using engine::lookup;
    if (!character) return;
    GameLayer* layer = character->getGameLayer();
    float forward = lookup(row, "OffsetForward").asFloat();
    // Forward points toward the other side, so only the x offset changes sign. From x 400 an
    // offset of 50 gives 450, or 350 for a mirror fighter.
    if (_isMirror) forward = -forward;
    const engine::Vec2 position(origin.x + forward, origin.y + lookup(row, "OffsetUp").asFloat());

    DamageZone* zone = DamageZone::create();
    if (!zone) return;
    // Only the damage bonus may come from the rage slot; the buff and critical bonuses below pass
    // false and get 0 for it. A row without one of these keys adds 0.
    const float skillAdd = row.count("SkillDamageAdd") ? skillNumber(lookup(row, "SkillDamageAdd").asMap(), true) : 0;
    const float buffAdd = row.count("BuffRateAdd") ? skillNumber(lookup(row, "BuffRateAdd").asMap(), false) : 0;
    const float critAdd = row.count("CritRateAdd") ? skillNumber(lookup(row, "CritRateAdd").asMap(), false) : 0;
    zone->setupWithProp(row, host, attackerId, generateLeaderFlags(), position, character->getBodyPoint(), layer,
                        skillAdd, buffAdd, _isMirror);

    // Whole numbers kept in a float until the clamp, so a huge attribute
    // cannot overflow the conversion.
    float damage = std::trunc(_buffedAttribute.Damage * _buffedAttribute.DamageRate);
    // Drawn even when rage or a challenge settles the outcome, so the number of random draws here
    // does not depend on either.
    const float roll = chanceRoll();
    const float comboCrit = layer ? layer->getComboCritBonus(_isMirror) : 0.0f;
    // The combo bonus scales the summed rate instead of being added to it: (0.05 + 0.15) * (1 +
    // 0.5) gives 0.30, so a roll of 0.29 is critical and one of 0.31 is not.
    float critRate = (critAdd + _buffedAttribute.CritRate) * (1.0f + comboCrit);
    float critDamage = _buffedAttribute.CritDamage;
    if (isFighterHost(host)) {
        critRate = std::clamp(critRate, 0.0f, 1.0f);
        critDamage = std::clamp(critDamage, 1.0f, kMaxCritDamage);
    }
    // A side in rage hits critically with every zone; in challenges nothing is.
    const bool inRage = layer && layer->isInRage(_isMirror);
    const bool critical = (inRage || roll < critRate) && !ChallengeManager::getInstance()->getIsRuningChallenge();
    // Truncated a second time after the factor: 120.5 damage at rate 1.5 is 180.75 and becomes
    // 180, and a factor of 1.25 then makes it 225. The clamp follows, so it limits critical hits
    // as well.
    if (critical) damage = std::trunc(damage * critDamage);
    if (isFighterHost(host)) damage = std::clamp(damage, 0.0f, kMaxZoneDamage);

    zone->resetDamageValue(toWholeNumber(damage), critDamage, critical);
    if (layer) layer->registerDamageZone(zone);
}

// Builds the bullet, places it, hands it the fighter's numbers and registers it with the layer
// last, when its set-up is complete. Returns null when the class name yields no Bullet, so callers
// must check. Unlike a damage zone, the bullet receives the unrounded damage with the critical
// rate and factor; no critical roll is made here.
Bullet* Brain::generateBullet(Character* character, int host, int attackerId, engine::Vec2 origin, b2Vec2 speed,
                              engine::Vec2 offset, const engine::VariantMap& row) {
    const engine::VariantMap& desc = engine::lookup(row, "BulletDesc").asMap();
    const std::string className = engine::lookup(desc, "BulletClass").asString();
    auto* bullet = dynamic_cast<Bullet*>(GameFactory::CreateClass(className));
    if (!bullet) {
        ENGINE_WARN("fighter %d: bullet class \"%s\" makes no bullet", _animalID, className.c_str());
        return nullptr;
    }
    GameLayer* layer = character ? character->getGameLayer() : nullptr;
    bullet->setGameLayer(layer);
    bullet->setOwnerBrain(this);
    bullet->setPosition(offset.x + origin.x, offset.y + origin.y);
    bullet->setupWithProp(desc, host, attackerId, generateLeaderFlags(), _isMirror);
    bullet->setupBrainDamage(_buffedAttribute.Damage * _buffedAttribute.DamageRate, _buffedAttribute.CritRate,
                             _buffedAttribute.CritDamage);
    bullet->setStartSpeed(speed);
    if (layer) layer->registerBullet(bullet);
    return bullet;
}

Bullet* Brain::generateSkillBullet(Character* character, int host, int attackerId, engine::Vec2 origin, b2Vec2 speed,
                                   engine::Vec2 offset, const engine::VariantMap& row) {
    // Virtual call: a kind that overrides generateBullet, such as BrainHoming, has its own version
    // run here too.
    Bullet* bullet = generateBullet(character, host, attackerId, origin, speed, offset, row);
    if (!bullet) {
        ENGINE_WARN("fighter %d: its skill's bullet is missing; the attack ends", _animalID);
        // Ends the attack only if the fighter is still in the Attack state. Null is returned
        // either way.
        abandonAttack();
    }
    return bullet;
}

int Brain::generateLeaderFlags() {
    int flags = 0;
    for (engine::Ref* held : _leaderBuffs) {
        const int flag = static_cast<LeaderAttributeBuff*>(held)->getLeaderBuffFlag();
        // Each buff sets one bit, so flags 0, 3 and 5 give 1 + 8 + 32 = 41 and a repeated flag
        // changes nothing. The range check is needed because shifting by a negative count or by 32
        // and more is undefined.
        if (flag >= 0 && flag < kLeaderFlagBits) flags |= static_cast<int>(1u << flag);
    }
    return flags;
}

// Draws among the living fighters of the other side by their position's weight. Returns null
// without a layer or when nobody there is alive, so callers have to check the result.
Brain* Brain::findTargetBrain() {
    GameLayer* layer = gameLayer();
    if (!layer) return nullptr;
    struct Candidate {
        int position;
        int weight;
    };
    std::vector<Candidate> candidates;
    int sum = 0;
    for (Brain* enemy : layer->getSideBrianList(!_isMirror)) {
        if (!enemy->getIsAlive()) continue;
        const int position = enemy->getPositionID();
        // A position outside 0 to 4 has no entry in the weight table. It counts as weight 0, but
        // the fighter stays a candidate.
        const int weight = position >= 0 && position < kPositions ? _targetBrainWeight[position] : 0;
        candidates.push_back({position, weight});
        sum += weight;
    }
    if (candidates.empty()) return nullptr;
    // With no positive total there is nothing to draw from, so the first living enemy in list
    // order is taken and nextInt is not called with an empty range.
    if (sum < 1) return layer->findBrainByPosID(candidates.front().position, !_isMirror);
    int r = RandomSource::getInstance()->nextInt(sum);
    for (const Candidate& candidate : candidates) {
        if (candidate.weight >= r) return layer->findBrainByPosID(candidate.position, !_isMirror);
        r -= candidate.weight;
    }
    return nullptr;
}

CombatInfo Brain::updateHitCount(CombatInfo& hit) {
    // Counted before the test below, so the first hit sees 1. It uses up the chance even if it was
    // already critical or the roll fails.
    ++_hitCount;
    // Works on a copy: the caller's hit keeps its values and only the returned one can turn
    // critical, for example 200 damage with factor 1.5 becoming 300.
    CombatInfo result = hit;
    if (_enableFirstHit && _hitCount < 2 && !result.critical) {
        if (chanceRoll() < _firstHitCritRate) {
            result.critical = true;
            result.Damage = toWholeNumber(static_cast<float>(result.Damage) * result.critDamageFactor);
        }
    }
    return result;
}

// --- the running-skill list

void Brain::addRunningSkill(RunningSkill* skill) {
    if (skill) _runningSkills.pushBack(skill);
}

void Brain::removeRunningSkill(RunningSkill* skill) {
    // Only queues the skill. _runningSkills is left as it is, so a loop over that list is not
    // disturbed by a skill asking for its removal.
    if (skill) _runningSkillsToRemove.pushBack(skill);
}

void Brain::stopAllSkill() {
    // Walks a snapshot, so the loop holds even if stopping a skill changes the list.
    for (engine::Ref* held : _runningSkills.snapshot()) static_cast<RunningSkill*>(held)->stopSkill();
}

void Brain::stopAllSkillStartState() {
    for (engine::Ref* held : _runningSkills.snapshot()) static_cast<RunningSkill*>(held)->stopStartState();
}
