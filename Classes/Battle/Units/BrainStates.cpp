// The fighter's frame step and its state machine: the twelve steps of a
// frame, the rule of every state, every state start and the death sequence.

#include <cmath>
#include <string>
#include <typeinfo>

#include "Battle/Effects/AttributeBuff.h"
#include "Battle/Effects/DefendSkill.h"
#include "Battle/Effects/Equipment.h"
#include "Battle/Effects/RunningSkill.h"
#include "Battle/Effects/TurnBuffStun.h"
#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HPBarSprite.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/LocalVfx.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Core/SoundController.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/DualManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/TableFileName.h"
#include "Tutorial/TutorialTriggers.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace {

// Distance in the units of the character's x position. The comparison in isAtHome is strict: with
// home at 200, x 197.5 counts as home and x 197 does not.
constexpr float kHomeDistance = 3.0f;
constexpr float kCloseToHomeSpeed = 3.0f;
// The z order of an acting fighter among its parent's children. backToOriginZ puts the fighter
// back to its _positionID.
constexpr int kActionZ = 5;
constexpr int kPoisonDamageType = 5;
constexpr int kFrozenEnemyCounter = 21;
constexpr int kBossKillCounter = 30;

// Daily-quest counters of a kill by adventure world: kill, in the air, by
// poison, while the normal side is in rage, boss.
constexpr int kWorldKillCounters[4][5] = {
    {0, 4, 8, 12, 15},
    {1, 5, 9, 13, 16},
    {2, 6, 10, 14, 17},
    {25, 26, 27, 28, 29},
};
// The duel counters share one index space with the table above. 3, 7 and 11 are the indexes its
// first three columns leave free after 0-2, 4-6 and 8-10, so a new counter must not reuse a number
// from either place.
constexpr int kDuelKill = 3;
constexpr int kDuelAirKill = 7;
constexpr int kDuelPoisonKill = 11;

// Two steps per animation frame.
int framesOf(int animationFrames) { return static_cast<int>(2.0f * static_cast<float>(animationFrames)); }

void addBattleData(int index) { DailyQuestManager::getInstance()->addBattleData(index, 1); }

}  // namespace

// --- one step

bool Brain::tick(float dt) {
    // May be null; the uses below check it first.
    GameLayer* layer = gameLayer();

    // 1-2: what the previous step queued leaves now. Most steps queue
    // nothing; an empty list is left alone (a clear gives up its storage).
    if (!_finishedSkillVfx.empty()) {
        for (engine::Ref* held : _finishedSkillVfx) static_cast<LocalVfx*>(held)->removeFromParent();
        _finishedSkillVfx.clear();
    }
    // Skills and buffs leave here, not during their own tick, because steps 4 and 7 walk the lists
    // by index: an erase in the middle of a walk would shift the next entry into the current slot
    // and skip it.
    if (!_runningSkillsToRemove.empty()) {
        for (engine::Ref* held : _runningSkillsToRemove) _runningSkills.eraseObject(held);
        _runningSkillsToRemove.clear();
    }
    if (!_attributeBuffsToRemove.empty()) {
        for (engine::Ref* held : _attributeBuffsToRemove) _attributeBuffs.eraseObject(held);
        _attributeBuffsToRemove.clear();
    }

    // 3: the current state's world effects.
    for (std::size_t i = 0; i < _stateWorldVfx.size() && i < _stateWorldVfxPlayed.size(); ++i) {
        StateWorldVfxStep& step = _stateWorldVfxPlayed[i];
        // A maxCount below 1 means no limit.
        if (step.maxCount >= 1 && step.played >= step.maxCount) continue;
        // The counter is raised only in step 11, so the first step after a state start sees 0 here
        // and an AppearFrame of 0 plays at once. With appear 4 and repeat 10 the effect plays at
        // 4, 14, 24; a maxCount of 2 ends it after 14. The repeat must not be 0, which
        // changeStateVfx ensures.
        if (_stateFrameCounter < step.appear || (_stateFrameCounter - step.appear) % step.repeat != 0) continue;
        ++step.played;
        if (layer && _character) {
            layer->generateWorldVFX(engine::lookup(_stateWorldVfx[i].asMap(), "VfxDesc").asMap(),
                                    _character->getBodyPoint(), 0.0f, step.zPosition, _isMirror);
        }
    }

    // 4: buffs, equipment and defend skills, then the attributes. A tick may
    // queue removals but never changes these lists, so they are walked in
    // place (a steady frame allocates nothing).
    for (std::size_t i = 0; i < _attributeBuffs.size(); ++i)
        static_cast<AttributeBuff*>(_attributeBuffs.at(i))->tick(dt);
    for (std::size_t i = 0; i < _equipments.size(); ++i) static_cast<Equipment*>(_equipments.at(i))->tick(dt);
    for (std::size_t i = 0; i < _defendSkills.size(); ++i) static_cast<DefendSkill*>(_defendSkills.at(i))->tick(dt);
    updateBuff();

    // 5: the effects on the sprite; a finished skill effect is detached next step.
    for (std::size_t i = 0; i < _skillVfx.size();) {
        auto* effect = static_cast<LocalVfx*>(_skillVfx.at(i));
        effect->tick(dt);
        if (effect->getCurrentVfxState() == LOCAL_VFX_STATE_STOP) {
            // The effect goes onto the finished list before it leaves _skillVfx, so the next step
            // can still detach it. The index stays where it is after the erase, since the next
            // effect has moved into that slot.
            _finishedSkillVfx.pushBack(effect);
            _skillVfx.erase(i);
        } else {
            ++i;
        }
    }
    for (std::size_t i = 0; i < _stateVfxList.size(); ++i) static_cast<LocalVfx*>(_stateVfxList.at(i))->tick(dt);
    for (std::size_t i = 0; i < _buffVfx.size(); ++i) static_cast<LocalVfx*>(_buffVfx.at(i))->tick(dt);

    // 6: rage look and health bar.
    if (_isAlive) {
        // Once startDeathStateRise has cleared _isAlive, the rage look and the bar keep their last
        // setting.
        const bool rage = layer && layer->isInRage(_isMirror);
        if (_rageEffect) _rageEffect->setVisible(rage);
        if (_character) {
            if (rage) {
                _character->playRageFlash();
            } else {
                _character->stopRageFlash();
            }
        }
        if (_healthBar) _healthBar->setBarRate(getLifeRate());
    }

    // 7: skills in progress.
    // A skill may start another one (appended, ticked in this pass) or queue
    // its own removal.
    for (std::size_t i = 0; i < _runningSkills.size(); ++i) static_cast<RunningSkill*>(_runningSkills.at(i))->tick(dt);

    // 8: death.
    if (_currentLifePoint <= 0.0f && _isAlive) {
        // This branch runs once per death, since startDeathStateRise clears _isAlive. That start
        // also sets the death velocity, so it must come after this reset.
        setVelocity(0.0f, 0.0f);
        startDeathStateRise();
        return false;
    }

    // 9: pending reactions, the first that may interrupt the state wins.
    if (_freezeFlag && _currentBrainState > BRAIN_STATE_DEAD_RISE) {
        // The tests below rest on the numeric order of the state enum: a reaction is taken only in
        // states numbered above its bound, so moving an enum value changes what can interrupt
        // what. A reaction that is refused keeps its flag and is tried again next step; one that
        // starts clears all five flags, so the lesser ones are dropped with it.
        startFreezeState();
        return false;
    }
    if (_floatFlag && _currentBrainState > BRAIN_STATE_FREEZE) {
        startFloatRiseState();
        return false;
    }
    if (_magnetFlag && _currentBrainState > BRAIN_STATE_KNOCKBACK_RISE) {
        startMagnetState();
        return false;
    }
    if (_knockbackFlag && _currentBrainState > BRAIN_STATE_FLOAT_RISE) {
        startKnockbackRiseState();
        return false;
    }
    // The bound leaves out the attack state itself, so a plain hit does not break off an attack.
    if (_behitFlag && _currentBrainState > BRAIN_STATE_ATTACK) {
        startBehitState();
        return false;
    }

    // 10: the perfect window.
    if (_perfectCounter >= 0 && _perfectCounter < _perfectFrame) {
        // A window opened at 0 with a _perfectFrame of 10 is counted up to 10 in ten steps; the
        // eleventh takes the other branch, stops the flash and sets -1, which means closed.
        ++_perfectCounter;
    } else {
        if (_character) _character->stopPerfectFlash();
        _perfectCounter = -1;
    }

    // 11: the state's rule.
    ++_stateFrameCounter;
    // The counter was raised first, so a rule sees 1 in the first step of a state, and a state of
    // 20 frames ends in its 20th step. False means that another state has started or that the
    // fighter has been handed over for removal, so the step must end here.
    if (!runStateRule()) return false;

    // 12
    _onGround = false;
    // True tells an overriding tick that the state held through the step. The ground contact was
    // cleared just before, so it has to be reported anew for each landing test; a step that
    // returned early leaves it set.
    return true;
}

// False without a character, so the rise states then move on in their first step.
bool Brain::isRising() const { return _character && _character->getCurrentVelocity().y > 0.0f; }

bool Brain::runStateRule() {
    const int counter = _stateFrameCounter;
    switch (_currentBrainState) {
        case BRAIN_STATE_SPAWN:
            // spawnEnd can bring this about early by raising the counter.
            if (counter >= _spawnFrames) return startAndStop(&Brain::startIdleState);
            return true;
        case BRAIN_STATE_IDLE:
            return runIdleRule();
        case BRAIN_STATE_SP_IDLE:
            if (counter >= _spIdleFrames) return startAndStop(&Brain::startRetreatState);
            return true;
        case BRAIN_STATE_RETREAT:
            _rageAttack = false;
            // Arrival is tested before the walk, so a retreat that starts at home goes to Idle in
            // its first step without moving.
            if (isAtHome()) return startAndStop(&Brain::startIdleState);
            walkHome();
            return true;
        case BRAIN_STATE_BEHIT:
            // Goes through Retreat because the hit may have come away from home; at home that
            // state passes on to Idle at once.
            if (counter >= _behitFrames) return startAndStop(&Brain::startRetreatState);
            return true;
        case BRAIN_STATE_ATTACK:
            // The kinds end their attacks; the plain logic, which a row may
            // name, has nothing else to end it.
            if (typeid(*this) == typeid(Brain) && counter >= _attackFrames) return startAndStop(&Brain::closeAttack);
            // A derived kind stays here until its own code ends the attack, as BrainTeleport does
            // in its tick.
            return true;
        case BRAIN_STATE_MAGNET: {
            if (counter >= _magnetFrames) return startAndStop(&Brain::startRetreatState);
            if (!_character) return true;
            const float x = _character->getPositionX();
            // The pull weakens as the fighter nears the target: at x 300 with a target of 100 and
            // a force of 2 the speed is 400 to the left, and at x 150 it is 100. Reaching the
            // target does not end the state; the frame count does.
            const float speed = std::fabs(x - _magnetTargetX) * _magnetForce;
            _character->setMoveX(x >= _magnetTargetX ? -speed : speed);
            return true;
        }
        case BRAIN_STATE_KNOCKBACK_RISE:
            if (!isRising()) return startAndStop(&Brain::startKnockbackFallState);
            return true;
        case BRAIN_STATE_KNOCKBACK_FALL:
            if (_onGround) return startAndStop(&Brain::startKnockbackEndState);
            return true;
        case BRAIN_STATE_KNOCKBACK_END:
            // Ends in Idle wherever the fighter landed; the home wait in runIdleRule later sends
            // it back.
            if (counter >= _knockbackEndFrames) return startAndStop(&Brain::startIdleState);
            return true;
        case BRAIN_STATE_FLOAT_RISE:
            if (!isRising()) return startAndStop(&Brain::startFloatFloatState);
            return true;
        case BRAIN_STATE_FLOAT_FLOAT:
            if (counter < _floatFrames) {
                // Set again in each step, so that speed gained since the last one cannot move the
                // hovering fighter.
                setVelocity(0.0f, 0.0f);
                return true;
            }
            return startAndStop(&Brain::startFloatFallState);
        case BRAIN_STATE_FLOAT_FALL:
            if (_onGround) return startAndStop(&Brain::startFloatEndState);
            return true;
        case BRAIN_STATE_FLOAT_END:
            if (counter >= _floatEndFrames) return startAndStop(&Brain::startIdleState);
            return true;
        case BRAIN_STATE_FREEZE:
            if (counter < _freezeFrames) {
                setVelocity(0.0f, 0.0f);
                return true;
            }
            // A thaw leaves through the float fall even near the floor, because that start
            // restores the gravity changed by startFreezeState.
            return startAndStop(&Brain::startFloatFallState);
        case BRAIN_STATE_DEAD_RISE:
            if (!isRising()) return startAndStop(&Brain::startDeathStateFall);
            return true;
        case BRAIN_STATE_DEAD_FALL:
            if (_onGround) return startAndStop(&Brain::startDeathStateEnd);
            return true;
        case BRAIN_STATE_DEAD_END:
            if (counter >= _deadEndFrames) {
                // playRealDead hands this object to destroyBrain, so no member may be touched
                // between here and the end of the step.
                playRealDead();
                return false;
            }
            return true;
    }
    return true;
}

// Starts a state and returns false, so a rule can end the step in one statement. A virtual start
// still reaches the override of the derived kind through the member pointer.
bool Brain::startAndStop(void (Brain::*start)()) {
    (this->*start)();
    return false;
}

// Tries a rage attack, then a normal attack, then the way home, and takes the first that applies.
// Without a trigger only the way home is left; without a layer or HUD no rage counts as playing.
bool Brain::runIdleRule() {
    GameLayer* layer = gameLayer();
    BehaviourTrigger* trigger = getBehaviourTrigger();
    // Asked only once a trigger is on (most idle frames have none).
    auto ragePlaying = [layer]() {
        HUDLayer* hud = layer ? layer->getHudLayer() : nullptr;
        return hud && hud->isRagePlaying();
    };

    if (trigger && trigger->getIsRageTriggerOn() && _ragePoint >= kMaxRagePoint && !ragePlaying()) {
        return startAndStop(&Brain::startRageAttackState);
    }
    if (trigger && trigger->getIsTiggerOn() && isActionPointEnough() && !ragePlaying()) {
        bool stunned = false;
        // No break at the first stun: each stun buff has to count this turn. The list is walked by
        // index, so turnEnd must not erase from it directly.
        for (std::size_t i = 0; i < _attributeBuffs.size(); ++i) {
            if (auto* stun = dynamic_cast<TurnBuffStun*>(_attributeBuffs.at(i))) {
                stun->turnEnd();
                stunned = true;
            }
        }
        if (stunned) {
            // The stun takes the turn's points; the fighter stays Idle.
            trigger->setTriggerUsed();
            return true;
        }
        // The button feedback belongs to the normal side. The cast gives null for a trigger that
        // is not a button, and the attack then starts without the animation.
        if (!_isMirror) {
            if (layer) layer->startButtonAssistanceTimeline(_animalID);
            auto* button = dynamic_cast<BehaviourTriggerButton*>(trigger);
            if (button && button->getIconItem() && button->getIconItem()->getActionButton()) {
                button->getIconItem()->getActionButton()->startAssistencePressAnim();
            }
        }
        // The trigger is not marked as used here; the attack start does that, as in BrainTeleport.
        // A rage attack or a stunned turn has returned earlier and does not reach the count.
        startAttackState();
        ++_attackCount;
        return false;
    }
    // With a maximum of 30, the counter reaches 31 after 31 idle steps and the 32nd acts on it. At
    // home it merely begins again.
    if (_homeWaitCounter > _maxHomeWaitFrame) {
        _homeWaitCounter = 0;
        _rageAttack = false;
        if (!isAtHome()) return startAndStop(&Brain::startRetreatState);
    } else {
        ++_homeWaitCounter;
    }
    return true;
}

// Walks at full speed while that number is below the distance left, then at kCloseToHomeSpeed.
// With a speed of 200 the fighter walks at 200 from 500 away, and at 3 once it is 200 away or
// nearer.
void Brain::walkHome() {
    if (!_character) return;
    GameLayer* layer = gameLayer();
    float speed = _retreatSpeed * _buffedAttribute.MoveSpeedRate;
    // Only the normal side gets the rage bonus: a speed of 200 with a rate of 0.5 becomes 300.
    if (!_isMirror && layer && layer->isInRage(false)) speed *= 1.0f + _rageRetreatRate;
    const float x = _character->getPositionX();
    // A speed not above 0 (a broken row, a rage rate below -1) would stand
    // still or walk away for ever: such a walk goes at the last steps' speed.
    if (!(speed > 0.0f) || speed >= std::fabs(x - _homeX)) speed = kCloseToHomeSpeed;
    _character->setMoveX(x > _homeX ? -speed : speed);
}

// --- state effects and small operations

void Brain::changeStateVfx(const char* name) {
    removeStateVfx();
    _stateFrameCounter = 0;
    const engine::Variant& entry = engine::lookup(_stateVfx, name);
    if (!entry.isMap()) return;
    for (const engine::Variant& desc : entry.at("LocalVfxArray").asList()) generateLocalStateVfx(desc.asMap());
    _stateWorldVfx = entry.at("WorldVfxArray").asList();
    // tick takes a remainder by RepeatFrame, and a 0 there would be an integer division by zero.
    for (engine::Variant& world : _stateWorldVfx) {
        if (engine::lookup(world.asMap(), "RepeatFrame").asInt() != 0) continue;
        ENGINE_WARN("fighter %d: state %s has a world effect with RepeatFrame 0, played as 1", _animalID, name);
        world["RepeatFrame"] = 1;
    }
    // The numbers are read from the maps once per state start, so that tick does no lookups for
    // them. Entry i here belongs to entry i of _stateWorldVfx; the two lists must keep the same
    // order.
    _stateWorldVfxPlayed.clear();
    _stateWorldVfxPlayed.reserve(_stateWorldVfx.size());
    for (const engine::Variant& world : _stateWorldVfx) {
        const engine::VariantMap& entry = world.asMap();
        StateWorldVfxStep step;
        step.maxCount = engine::lookup(entry, "MaxVfxCount").asInt();
        step.repeat = engine::lookup(entry, "RepeatFrame").asInt();
        step.appear = engine::lookup(entry, "AppearFrame").asInt();
        step.zPosition = engine::lookup(entry, "ZPosition").asInt();
        _stateWorldVfxPlayed.push_back(step);
    }
}

// Called by the start of each reaction and of the death, so that a hit that arrived together with
// the one taken does not fire afterwards.
void Brain::disableAllHitFlag() {
    _freezeFlag = false;
    _behitFlag = false;
    _floatFlag = false;
    _magnetFlag = false;
    _knockbackFlag = false;
}

bool Brain::isAtHome() { return _character && std::fabs(_character->getPositionX() - _homeX) < kHomeDistance; }

void Brain::upToActionZ() {
    if (_character && _character->getParent()) _character->getParent()->reorderChild(_character, kActionZ);
}

void Brain::backToOriginZ() {
    if (_character && _character->getParent()) _character->getParent()->reorderChild(_character, _positionID);
}

void Brain::hideHealth() {
    if (_healthBar) _healthBar->setVisible(false);
}

void Brain::showHealth() {
    if (_healthBar) _healthBar->setVisible(true);
}

void Brain::setVelocity(float x, float y) {
    if (_character) _character->setMove(b2Vec2(x, y));
}

void Brain::playStateSound(const std::string& name) {
    if (name.empty()) return;
    // An empty result plays nothing, so a refused name costs the sound and not the state change.
    const std::string file = TableFileName::checked(name, "fighter sound");
    if (!file.empty()) SoundController::getInstance()->playSound(file);
}

// --- state starts

void Brain::startSpawnState() {
    changeStateVfx("Spawn");
    _currentBrainState = BRAIN_STATE_SPAWN;
    if (_character) {
        _character->playSpawnAnim();
        // An animation of 12 frames gives 24 steps. The other timed states take their length from
        // their animation in the same way; without a character the earlier length stays.
        _spawnFrames = framesOf(_character->getSpawnAnimFrameCount());
    }
    setVelocity(0.0f, 0.0f);
}

// Lifts the counter to the limit, so the next step's rule ends the spawn. In any other state it
// does nothing, which leaves that state's timing alone.
void Brain::spawnEnd() {
    if (_currentBrainState == BRAIN_STATE_SPAWN) _stateFrameCounter = _spawnFrames;
}

// May be called while already idle: the animation then runs on, but the counters and the skill are
// still reset.
void Brain::startIdleState() {
    changeStateVfx("Idle");
    if (_currentBrainState != BRAIN_STATE_IDLE) {
        _currentBrainState = BRAIN_STATE_IDLE;
        if (_character) _character->playIdleAnim();
    }
    setVelocity(0.0f, 0.0f);
    // Puts the regular skill back after an attack that used another one, such as the rage skill.
    _currentSkill = _currentSkillID;
    _homeWaitCounter = 0;
}

void Brain::startSpIdleState() {
    changeStateVfx("SpIdle");
    if (_currentBrainState != BRAIN_STATE_SP_IDLE) {
        _currentBrainState = BRAIN_STATE_SP_IDLE;
        if (_character) {
            _spIdleFrames = framesOf(_character->getSpIdleAnimFrameCount());
            _character->playSpIdleAnim();
        }
    }
    setVelocity(0.0f, 0.0f);
}

void Brain::startRetreatState() {
    changeStateVfx("Retreat");
    // Undoes the hideHealth of an attack, also when the attack was cut short by a state that leads
    // here.
    showHealth();
    _currentBrainState = BRAIN_STATE_RETREAT;
    stopAllSkillStartState();
    if (isAtHome() || !_character) return;
    // A normal fighter at 500 with its home at 200 has it behind and walks backward. A mirror
    // fighter at 500 with its home at 800 also walks backward, because it faces left.
    const bool homeAhead = _character->getPositionX() < _homeX;
    // The mirror side faces the other way.
    if (homeAhead != _isMirror) {
        _character->playWalkForwardAnim();
    } else {
        _character->playWalkBackwardAnim();
    }
    if (!_isMirror) TutorialTriggers::raise(TutorialEvent::PlayerRetreat);
}

// Unlike the stronger reactions, this one does not stop the running skills.
void Brain::startBehitState() {
    changeStateVfx("Behit");
    _currentBrainState = BRAIN_STATE_BEHIT;
    if (_character) {
        _character->playBehitAnim();
        _behitFrames = framesOf(_character->getBehitAnimFrameCount());
    }
    setVelocity(0.0f, 0.0f);
    disableAllHitFlag();
}

void Brain::startMagnetState() {
    changeStateVfx("Magnet");
    _currentBrainState = BRAIN_STATE_MAGNET;
    // Stands still for now; the rule sets the horizontal speed from the next step on.
    setVelocity(0.0f, 0.0f);
    if (_character) _character->playMagnetAnim();
    stopAllSkill();
    disableAllHitFlag();
}

void Brain::startFreezeState() {
    changeStateVfx("Freeze");
    _currentBrainState = BRAIN_STATE_FREEZE;
    setVelocity(0.0f, 0.0f);
    if (_character) {
        _character->playFreezeAnim();
        // Stays in force until startFloatFallState or startDeathStateRise sets the normal scale
        // again.
        _character->setFreezeGravityScale();
    }
    stopAllSkill();
    disableAllHitFlag();
    if (_isMirror) addBattleData(kFrozenEnemyCounter);
}

void Brain::startFloatRiseState() {
    changeStateVfx("FloatRise");
    _currentBrainState = BRAIN_STATE_FLOAT_RISE;
    if (_character) _character->playFloatRiseAnim();
    setVelocity(_floatVelocityForward, _floatVelocityUp);
    disableAllHitFlag();
    stopAllSkill();
}

// Starts the count that step 10 of tick carries on. The request is used up here, so it opens one
// window: at the start of the rise for a knockback, but only at the top for a float.
void Brain::openPendingPerfectWindow() {
    if (!_pendingPerfectStart) return;
    _perfectCounter = 0;
    if (_character) _character->playPerfectFlash();
    _pendingPerfectStart = false;
}

void Brain::startFloatFloatState() {
    changeStateVfx("FloatFloat");
    openPendingPerfectWindow();
    _currentBrainState = BRAIN_STATE_FLOAT_FLOAT;
    if (_character) _character->playFloatFloatAnim();
}

void Brain::startFloatFallState() {
    changeStateVfx("FloatFall");
    _currentBrainState = BRAIN_STATE_FLOAT_FALL;
    if (_character) {
        _character->playFloatFallAnim();
        _character->setNormalGravityScale();
    }
}

void Brain::startFloatEndState() {
    changeStateVfx("FloatEnd");
    _currentBrainState = BRAIN_STATE_FLOAT_END;
    if (_character) {
        _floatEndFrames = framesOf(_character->getFloatEndFrameCount());
        _character->playFloatEndAnim();
    }
    setVelocity(0.0f, 0.0f);
    playStateSound(_touchDownSfxName);
}

void Brain::startKnockbackRiseState() {
    changeStateVfx("KnockbackRise");
    openPendingPerfectWindow();
    _currentBrainState = BRAIN_STATE_KNOCKBACK_RISE;
    if (_character) _character->playKnockbackRiseAnim();
    setVelocity(_knockbackVelocityForward, _knockbackVelocityUp);
    disableAllHitFlag();
    stopAllSkill();
}

// Sets no velocity, so the fighter keeps its forward motion from the rise; startKnockbackEndState
// stops it on landing.
void Brain::startKnockbackFallState() {
    changeStateVfx("KnockbackFall");
    _currentBrainState = BRAIN_STATE_KNOCKBACK_FALL;
    if (_character) _character->playKnockbackFallAnim();
}

void Brain::startKnockbackEndState() {
    changeStateVfx("KnockbackEnd");
    _currentBrainState = BRAIN_STATE_KNOCKBACK_END;
    if (_character) {
        _knockbackEndFrames = framesOf(_character->getKnockbackEndFrameCount());
        _character->playKnockbackEndAnim();
    }
    setVelocity(0.0f, 0.0f);
    playStateSound(_touchDownSfxName);
}

void Brain::startDeathStateFall() {
    changeStateVfx("DeadFall");
    _currentBrainState = BRAIN_STATE_DEAD_FALL;
    if (_character) _character->playDeadFallAnim();
}

void Brain::startDeathStateEnd() {
    changeStateVfx("DeadEnd");
    _currentBrainState = BRAIN_STATE_DEAD_END;
    if (_character) _character->playDeadEndAnim();
    setVelocity(0.0f, 0.0f);
    if (_character) _deadEndFrames = framesOf(_character->getDeadEndAnimFrameCount());
    playStateSound(_touchDownSfxName);
}

// --- death and removal

void Brain::startDeathStateRise() {
    changeStateVfx("DeadRise");
    // The facts of the kill are read before the state, the velocity and the gravity change below.
    const bool inAir = isInAir();
    const int damageType = _lastDamageType;
    GameLayer* layer = gameLayer();
    const bool normalSideInRage = layer && layer->isInRage(false);

    if (_isMirror) countKill(inAir, damageType == kPoisonDamageType, normalSideInRage);

    _currentBrainState = BRAIN_STATE_DEAD_RISE;
    // Cleared before the HUD and the layer are told to update, and it keeps tick from starting the
    // death again while the life stays at 0.
    _isAlive = false;

    SoundController::getInstance()->playSound("SE_hud_apbar_reduce.mp3");
    playStateSound(_deadSfxName);

    if (layer) {
        if (layer->getHudLayer()) layer->getHudLayer()->updateActionBarLevel();
        layer->setupActionPoint(_isMirror);
    }

    if (_character) {
        _character->playDeadRiseAnim();
        _character->setMove(b2Vec2(_deathVelocityForward, _deathVelocityUp));
        _character->stopCombatCharacter();
    }
    disableAllHitFlag();
    stopAllSkill();
    // The fighter may die while frozen or in a teleport strike, with changed gravity. The dead
    // fall ends only on ground contact, so it needs the normal scale.
    if (_character) _character->setNormalGravityScale();

    // The triggers only show the death here; playRealDead removes them when the death animation is
    // over.
    if (_mainBehaviourTrigger) _mainBehaviourTrigger->playDeadEffect();
    if (_auxiBehaviorTrigger) _auxiBehaviorTrigger->playDeadEffect();

    if (_isMirror) TutorialTriggers::raise(TutorialEvent::EnemyDeathRise);
}

// Adds one to each counter that fits, so one kill can raise several. World 1, in the air and by
// poison, raises 1, 5 and 9; a boss in world 3 raises 25, 29 and 30. A world outside 0-3 has no
// row and counts just the boss. The duel is looked at only when no adventure runs.
void Brain::countKill(bool inAir, bool byPoison, bool normalSideInRage) {
    if (AdventureManager::getInstance()->getIsRunningAdventure()) {
        const int world = AdventureManager::getInstance()->getAdvWorldID();
        if (world >= 0 && world < 4) {
            const int* counters = kWorldKillCounters[world];
            addBattleData(counters[0]);
            if (inAir) addBattleData(counters[1]);
            if (byPoison) addBattleData(counters[2]);
            if (normalSideInRage) addBattleData(counters[3]);
            if (_isBoss) addBattleData(counters[4]);
        }
        if (_isBoss) addBattleData(kBossKillCounter);
    } else if (DualManager::getInstance()->getRunningDual()) {
        addBattleData(kDuelKill);
        if (inAir) addBattleData(kDuelAirKill);
        if (byPoison) addBattleData(kDuelPoisonKill);
    }
}

void Brain::playRealDead() {
    GameLayer* layer = gameLayer();
    // Read before stopCharacter and the removal, while the character still has its position.
    if (_isMirror && layer && _character) layer->setLastDeadMirrorPosition(_character->getBodyPoint());
    removeAllVfx();
    if (_character) _character->stopCharacter();
    if (!layer) return;
    if (_mainBehaviourTrigger) layer->destroyBehaviour(_mainBehaviourTrigger);
    if (_auxiBehaviorTrigger) layer->destroyBehaviour(_auxiBehaviorTrigger);
    // Must stay last: the layer may release this object here.
    layer->destroyBrain(this);
}
