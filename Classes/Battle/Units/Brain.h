#pragma once
// The fighter logic: a fighter's numbers, state and hit handling, paired with
// its sprite (Character). The battle world builds it by class name from the
// animal description row, links it with its sprite and calls it every frame.
//
// This header fixes the record the fighter kinds share: every field in
// declared order and every virtual operation in slot order. The behaviour of
// the set-up, frame step, attacks, hits, action points, rage, buffs and drops
// lives in the fighter's own sources, one per topic. Hits find their
// attacker by BrainID in the battle world, never by a held pointer.
//
// Ownership: the battle world retains the fighter in its registry. The
// fighter retains everything in its lists, its talent and its slot
// materials, and releases them when destroyed. It owns
// neither its sprite nor its triggers (the world holds them); the health bar
// and the rage effect are children of the sprite. Main thread only.

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "Battle/Units/BrainState.h"
#include "Battle/Units/CharacterAttribute.h"
#include "Battle/Units/CombatInfo.h"
#include "Battle/Units/CombatResultInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/LiveCount.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class AttributeBuff;
class BehaviourTrigger;
class Bullet;
class Character;
class HPBarSprite;
class GameLayer;
class LeaderAttributeBuff;
class LeaderAttributeBuffBomb;
class LocalVfx;
class Material;
class RunningSkill;
class Talent;

// A get/set pair of virtual accessors over a field declared in the record.
#define BRAIN_ACCESSOR(type, member, Name)            \
    virtual type get##Name() const { return member; } \
    virtual void set##Name(type value) { member = value; }
// The battle reads these every frame and no kind overrides them: a final
// getter is called without the virtual hop.
#define BRAIN_FINAL_ACCESSOR(type, member, Name)            \
    virtual type get##Name() const final { return member; } \
    virtual void set##Name(type value) { member = value; }

class Brain : public engine::Node {
public:
    static constexpr int kMaxRagePoint = 500;

    static Brain* create();
    Brain() = default;
    ~Brain() override;

    // --- virtual operations, in slot order
    virtual void setupWithProp(const engine::VariantMap& row);
    // True when the step ran the state rule without starting a new state.
    virtual bool tick(float dt);
    virtual void updateBuff();
    virtual LocalVfx* generateLocalVFX(engine::VariantMap desc);
    virtual LocalVfx* generateLocalSkillVfx(engine::VariantMap desc);
    virtual LocalVfx* generateLocalStateVfx(engine::VariantMap desc);
    virtual LocalVfx* generateLocalBuffVfx(engine::VariantMap desc);
    virtual void removeBuffVfx(LocalVfx* effect);
    virtual void removeStateVfx();
    virtual void removeAllVfx();
    virtual bool addBuff(AttributeBuff* buff);
    virtual void removeBuff(AttributeBuff* buff);
    virtual void buffTurnEnd();
    virtual void buffOtherTurnEnd();
    virtual LeaderAttributeBuff* generateLeaderBuff(int row);
    virtual int generateLeaderFlags();
    // The bullet of the row's "BulletDesc", registered with the world; null
    // (logged) when the row names no bullet class, and nothing else changes.
    virtual Bullet* generateBullet(Character* character, int host, int attackerId, engine::Vec2 origin, b2Vec2 speed,
                                   engine::Vec2 offset, const engine::VariantMap& row);
    // A running skill's bullet: as generateBullet, but the attack that waits
    // for a bullet the tables cannot make ends now.
    Bullet* generateSkillBullet(Character* character, int host, int attackerId, engine::Vec2 origin, b2Vec2 speed,
                                engine::Vec2 offset, const engine::VariantMap& row);
    virtual void stopAllSkill();
    virtual void stopAllSkillStartState();
    virtual int getSkillLevel(int slot);
    virtual void changeStateVfx(const char* name);
    virtual void startSpawnState();
    virtual void spawnEnd();
    virtual void startIdleState();
    virtual void startSpIdleState();
    virtual void startAttackState();
    virtual void startRetreatState();
    virtual void startRageAttackState();
    virtual void startDeathStateRise();
    virtual void startDeathStateFall();
    virtual void startDeathStateEnd();
    virtual void startFreezeState();
    virtual void startFloatRiseState();
    virtual void startFloatFallState();
    virtual void startFloatFloatState();
    virtual void startFloatEndState();
    virtual void startMagnetState();
    virtual void startKnockbackRiseState();
    virtual void startKnockbackFallState();
    virtual void startKnockbackEndState();
    virtual void startBehitState();
    virtual void addRunningSkill(RunningSkill* skill);
    virtual void removeRunningSkill(RunningSkill* skill);
    virtual int reduceLife(float damage);
    virtual void setLifeWithRate(float rate);
    virtual void useActionPoint();
    virtual int getActionPointCost();
    virtual int getActionPointProvide();
    virtual float getActionPointRecover();
    virtual bool isActionPointEnough();
    virtual CombatInfo updateHitCount(CombatInfo& hit);
    virtual float computeLifeReduce(CombatInfo& hit);
    virtual float generateLifeRecoverWeight();
    virtual void generateBehitFX(int damageType, CombatInfo& hit);
    virtual void doCombatEnd(CombatInfo& hit, bool killed, bool critical, float damage, float unused);
    virtual void sendCombatResultInfo(CombatResultInfo& result, int host, int attackerId);
    virtual bool computeBehitFlag(CombatInfo& hit);
    virtual bool computeFloatFlag(CombatInfo& hit);
    virtual bool computeFloatResetFlag(CombatInfo& hit);
    virtual bool computeKnockbackFlag(CombatInfo& hit);
    virtual bool computeMagnetFlag(CombatInfo& hit);
    virtual bool computeFreezeFlag(CombatInfo& hit);
    virtual void receieveCombatResult(CombatResultInfo& result);
    virtual AttributeBuff* generateBehitBuff(CombatInfo hit, Brain* sender);
    virtual void receieveCombatInfo(CombatInfo& hit);
    // Nothing in the base; the kinds override it.
    virtual void bulletExplodeEnd();
    virtual void setDropList(const engine::VariantList& list);
    virtual void setOffGround();
    virtual void setOnGround();
    virtual Brain* findTargetBrain();
    virtual bool isAtHome();
    virtual void disableAllHitFlag();
    virtual void upToActionZ();
    virtual void backToOriginZ();
    virtual void hideHealth();
    virtual void showHealth();
    virtual void addExtraHealthDropRate(int rate);
    virtual int dropHealthOrBombAtPosition(engine::Vec2 point, bool allowed);
    // Nothing in the base; the kinds with a detect sensor override it.
    virtual void detectTarget(b2Fixture* other);

    BRAIN_ACCESSOR(CharacterAttribute, _baseAttribute, BaseAttribute)
    BRAIN_ACCESSOR(CharacterAttribute, _buffedAttribute, BuffedAttribute)
    BRAIN_FINAL_ACCESSOR(BrainState, _currentBrainState, CurrentBrainState)
    BRAIN_FINAL_ACCESSOR(Character*, _character, Character)
    BRAIN_FINAL_ACCESSOR(bool, _isAlive, IsAlive)
    BRAIN_FINAL_ACCESSOR(float, _currentLifePoint, CurrentLifePoint)
    BRAIN_ACCESSOR(engine::Vec2, _labelAppearOffset, LabelAppearOffset)
    BRAIN_FINAL_ACCESSOR(bool, _isMirror, IsMirror)
    BRAIN_ACCESSOR(int, _brainID, BrainID)
    BRAIN_ACCESSOR(int, _positionID, PositionID)
    BRAIN_ACCESSOR(BehaviourTrigger*, _mainBehaviourTrigger, MainBehaviourTrigger)
    BRAIN_ACCESSOR(BehaviourTrigger*, _auxiBehaviorTrigger, AuxiBehaviorTrigger)
    BRAIN_ACCESSOR(float, _lifeRecoverWeight, LifeRecoverWeight)
    BRAIN_ACCESSOR(int, _animalType, AnimalType)
    BRAIN_ACCESSOR(float, _rageRate, RageRate)
    BRAIN_ACCESSOR(int, _animalID, AnimalID)
    BRAIN_ACCESSOR(int, _animalRare, AnimalRare)
    BRAIN_ACCESSOR(int, _hitCount, HitCount)
    BRAIN_ACCESSOR(bool, _enableFirstHit, EnableFirstHit)
    BRAIN_ACCESSOR(float, _extraDropHealthAddRate, ExtraDropHealthAddRate)
    BRAIN_ACCESSOR(int, _attackCount, attackCount)
    BRAIN_ACCESSOR(int, _behitCount, BehitCount)
    BRAIN_ACCESSOR(int, _bonusApValue, BonusApValue)
    BRAIN_ACCESSOR(float, _firstHitCritRate, FirstHitCritRate)
    BRAIN_ACCESSOR(int, _riftID, RiftID)

    // --- plain operations the battle world and the HUD read
    // CurrentLifePoint / (Life x LifeRate) of the buffed record; 0 when the
    // maximum is 0.
    float getLifeRate() const;
    float getRagePointRate() const { return static_cast<float>(_ragePoint) / kMaxRagePoint; }
    bool isRagePointEnough() const { return _ragePoint >= kMaxRagePoint; }
    int getRagePoint() const { return _ragePoint; }
    // Freeze, FloatFall, FloatFloat and FloatRise.
    bool isInAir() const;
    // Both triggers exist.
    bool canSwitch() const { return _mainBehaviourTrigger != nullptr && _auxiBehaviorTrigger != nullptr; }
    // Life x LifeRate of the buffed record.
    float maxLife() const;
    // The body point of the fighter sprite; the origin without one.
    engine::Vec2 getCharacterPosition() const;

    // --- set-up, called by the battle world in this order after linking:
    // attributes, skill levels, the row (which starts the spawn), drops,
    // then what the animal wears and has learned, updateBuff and the cost.
    void setupAttributeWithAnimalID(int animalId, int level, bool isMirror, int rare, int star);
    void setupSkillLevel(int level0, int level1, int level2, int level3);
    void setupRageSkillLevel(int level);
    void setupEquipment(engine::VariantMap row);
    // An id outside its table is skipped with a log line.
    void setupEquipmentAttribute(int equipmentId);
    void setupSetEquipments();
    void setupTalentAttribute(int list, int index);
    void setupSlotMatAttribute(int materialId, int slot, int count);
    // Open slots past the end of the list are skipped with a log line.
    void setupPassiveSkillAttribute(const engine::VariantList& list, int count);
    void setupDefendSkill(const engine::VariantList& list);
    void setupRageVfx(const engine::VariantMap& desc);

    // --- triggers and action points
    // The auxiliary trigger while auto battle is on, else the main one.
    BehaviourTrigger* getBehaviourTrigger() const;
    // Shown on both triggers.
    void setActionPointCost(int cost);

    // --- rage
    // Only a normal-side fighter with its rage skill, outside its own rage
    // attack and outside duels, rifts and challenges; capped at kMaxRagePoint.
    void addRagePoint(int n);
    void useRagePoint();

    // --- buffs
    // Null when the buff is not made (a stun on a boss, an unknown class) or
    // refused (a held BuffID).
    AttributeBuff* generateNormalBuff(engine::VariantMap row, Brain* sender);
    AttributeBuff* generateNormalBuff(engine::VariantMap row);
    void addLeaderBuff(LeaderAttributeBuff* buff);
    void removeLeaderBuff(LeaderAttributeBuff* buff);
    int getNegativeBuffCount() const;
    bool isParalyze() const;
    bool isStun() const;
    LeaderAttributeBuffBomb* getLeaderBuffBomb() const;
    // The stun display of the action buttons of the button triggers.
    void startStunEffect();
    void endStunEffect();
    // Turn hooks of the worn equipment, in list order.
    void playEquipGameStartEffect();
    void playEquipNormalTurnStartEffect();
    void playEquipMirrorTurnStartEffect();
    void playEquipNormalTurnEndEffect();
    void playEquipMirrorTurnEndEffect();
    void playEquipItemStateEndEffect();
    // The area change: buffs ended, leader buffs dropped, defend skills,
    // equipment and counters reset; the state is kept.
    void resetBrain();

    // --- life
    // Heals by amount, at most the missing life truncated to an int.
    void addLife(float amount);
    // Raises the recover weight by add life points, at most to 1.
    float updateLifeRecoverWeight(float add);

    // --- death
    // The dead fighter leaves the battle with its triggers.
    void playRealDead();

    // --- attacks and outgoing hits
    // Builds, fills and registers one zone of a skill's zone row: damage,
    // the critical decision and the skill numbers of the row.
    void generateDamageZone(Character* character, int host, int attackerId, engine::Vec2 origin,
                            const engine::VariantMap& row);
    // The skill number of a {"CurveID", "SkillSlot"} map at the level of
    // its slot; 0 when the slot names no level (99, the rage skill, counts
    // only with withRageSlot).
    float skillNumber(const engine::VariantMap& curve, bool withRageSlot);

    // --- incoming hits
    CombatResultInfo generateCombatResult(CombatInfo& hit, bool killed, bool critical, bool perfect, float damage);
    // 0 <= perfect counter < PerfectFrame.
    bool isPerfectTiming() const;
    float computeDamageDecreaseRateFromEquipment(bool inAir, int damageType);
    void addFloatDecreaseRate(float value) { _floatDecreaseRate += value; }

    // --- drops
    void setDropHealthList(engine::VariantList list) { _dropHealthList = std::move(list); }
    const engine::VariantList& getDropHealthList() const { return _dropHealthList; }
    // The material worn in a slot 0..3 (held by the fighter); null for none
    // or another slot.
    Material* getSlotMaterial(int slot) const { return slot >= 0 && slot < 4 ? _slotMaterials[slot] : nullptr; }
    void addDropHealthAddRate(float value) { _extraDropHealthAddRate += value; }

    // Steps since the current state started.
    int getStateFrameCounter() const { return _stateFrameCounter; }

protected:
    // --- the record, in declared order (set-up values come with the set-up)
    float _homeX = 0.0f;
    bool _onGround = false;
    bool _isFlexibleActionPoint = false;
    bool _isBoss = false;
    engine::Sprite* _rageEffect = nullptr;
    std::string _deadSfxName;
    std::string _touchDownSfxName;
    engine::VariantMap _behitVfx;
    engine::VariantMap _stateVfx;
    engine::VariantMap _addHealthVfxDesc;
    engine::VariantList _stateWorldVfx;
    // Per entry of _stateWorldVfx: its timing, read once when the state
    // starts (the frame step reads it every frame), and how often it played.
    struct StateWorldVfxStep {
        int played = 0;
        int maxCount = 0;
        int repeat = 1;
        int appear = 0;
        int zPosition = 0;
    };
    std::vector<StateWorldVfxStep> _stateWorldVfxPlayed;
    // LocalVfx, retained: skill, state and buff effects, finished skill effects.
    engine::RefVector<engine::Ref> _skillVfx;
    engine::RefVector<engine::Ref> _stateVfxList;
    engine::RefVector<engine::Ref> _buffVfx;
    engine::RefVector<engine::Ref> _finishedSkillVfx;
    // AttributeBuff, retained: held buffs and buffs to drop at the next step.
    engine::RefVector<engine::Ref> _attributeBuffs;
    engine::RefVector<engine::Ref> _attributeBuffsToRemove;
    // LeaderAttributeBuff, retained.
    engine::RefVector<engine::Ref> _leaderBuffs;
    // RunningSkill, retained: skills in progress and skills to drop.
    engine::RefVector<engine::Ref> _runningSkills;
    engine::RefVector<engine::Ref> _runningSkillsToRemove;
    // DefendSkill, retained.
    engine::RefVector<engine::Ref> _defendSkills;
    int _homeWaitCounter = 0;
    int _maxHomeWaitFrame = 0;
    int _spIdleFrames = 0;
    bool _behitFlag = false;
    int _lastDamageType = 0;
    int _behitFrames = 0;
    bool _floatFlag = false;
    float _floatVelocityForward = 0.0f;
    float _floatVelocityUp = 0.0f;
    int _floatFrames = 0;
    int _floatEndFrames = 0;
    float _floatDecreaseRate = 0.0f;
    bool _knockbackFlag = false;
    float _knockbackVelocityForward = 0.0f;
    float _knockbackVelocityUp = 0.0f;
    int _knockbackEndFrames = 0;
    float _knockbackDecreaseRate = 0.0f;
    bool _magnetFlag = false;
    float _magnetForce = 0.0f;
    float _magnetTargetX = 0.0f;
    int _magnetFrames = 0;
    bool _freezeFlag = false;
    int _freezeFrames = 0;
    int _deadEndFrames = 0;
    float _deathVelocityForward = 0.0f;
    float _deathVelocityUp = 0.0f;
    int _spawnFrames = 0;
    engine::VariantList _skillList;
    int _attackFrames = 0;
    int _currentSkill = 0;
    int _currentSkillID = 0;
    int _rageSkillID = 0;
    engine::VariantList _skillLevels;
    int _rageSkillLevel = 0;
    int _stateFrameCounter = 0;
    float _retreatSpeed = 0.0f;
    float _rageRetreatRate = 0.0f;
    float _attackTriggerRate = 0.0f;
    HPBarSprite* _healthBar = nullptr;
    engine::VariantList _dropList;
    engine::VariantList _dropHealthList;
    bool _dropFlags[3] = {false, false, false};
    bool _healthDropFlags[3] = {false, false, false};
    std::string _extraDropString;
    std::string _perfectExtraDropString;
    engine::VariantList _extraHealthDrops;
    engine::VariantList _addedHealthDrops;
    int _extraDropLabelID = 0;
    int _targetBrainWeight[5] = {0, 0, 0, 0, 0};
    Talent* _talent = nullptr;
    // Equipment, retained: worn pieces and set bonuses.
    engine::RefVector<engine::Ref> _equipments;
    engine::VariantList _equipmentIds;
    Material* _slotMaterials[4] = {nullptr, nullptr, nullptr, nullptr};
    bool _pendingPerfectStart = false;
    int _perfectCounter = 0;
    int _perfectFrame = 0;
    int _ragePoint = 0;
    bool _rageAttack = false;
    CharacterAttribute _baseAttribute;
    CharacterAttribute _buffedAttribute;
    BrainState _currentBrainState = BRAIN_STATE_DEAD_END;
    Character* _character = nullptr;
    bool _isAlive = false;
    float _currentLifePoint = 0.0f;
    engine::Vec2 _labelAppearOffset;
    bool _isMirror = false;
    int _brainID = 0;
    int _positionID = 0;
    BehaviourTrigger* _mainBehaviourTrigger = nullptr;
    BehaviourTrigger* _auxiBehaviorTrigger = nullptr;
    float _lifeRecoverWeight = 0.0f;
    int _animalType = 0;
    int _animalID = 0;
    int _animalRare = 0;
    float _rageRate = 0.0f;
    int _hitCount = 0;
    bool _enableFirstHit = false;
    float _firstHitCritRate = 0.0f;
    float _extraDropHealthAddRate = 0.0f;
    int _attackCount = 0;
    int _behitCount = 0;
    int _bonusApValue = 0;
    int _riftID = 0;

    // --- steps the fighter kinds share (BrainKindSteps.cpp)
    // W: the window width in points; F: the floor height (136 on the tablet
    // platform, else 103).
    static float windowWidth();
    static float floorHeight();
    // The skill of that index of the skill list, made by its "SkillClass",
    // set up and running, without animation or start phase length; null
    // (logged) for an index outside the list or an unknown class.
    RunningSkill* startSkill(int index);
    // The skill launch: the skill's "SkillAnimKey" animation, the attack
    // duration from it, then startSkill with the duration as start phase.
    void launchSkill(int index);
    // Frames of the animation of that skill's "SkillAnimKey"; 0 without.
    int skillAnimFrameCount(int index);
    // Attack opening: up to the action layer, health bar hidden, the Attack
    // state and its effects, and the trigger used unless it is the rage
    // skill.
    void openAttack();
    // Attack close: back to the position layer, health bar shown, skills
    // stopped, retreat.
    void closeAttack();
    // A skill index a kind read from its row: itself inside the skill list,
    // else the current skill (logged).
    int checkedSkillIndex(int index, const char* key);
    // An attack whose skill or bullet the tables cannot make would wait for
    // it for good: it closes now (nothing outside the attack).
    void abandonAttack();

private:
    GameLayer* gameLayer() const;
    // A point on the sprite: the offsets from its centre plus the body offset
    // over the y scale (as the rage effect and local effects sit).
    engine::Vec2 spriteEffectPoint(float forward, float up) const;
    bool runStateRule();
    bool runIdleRule();
    // Runs a state start; false, as a rule that started a state returns.
    bool startAndStop(void (Brain::*start)());
    void walkHome();
    bool isRising() const;
    void setVelocity(float x, float y);
    // Plays a sound named by the row; only plain file names are played.
    void playStateSound(const std::string& name);
    void openPendingPerfectWindow();
    void countKill(bool inAir, bool byPoison, bool normalSideInRage);
    // Hits: the reaction numbers of a surviving fighter, the label of a
    // defend skill, the hit sound.
    void setReactions(CombatInfo& hit, Brain* attacker);
    void showDefendLabel(const std::string& labelName);
    void playHitSound(int hitSoundType);
    // Drops: the threshold entries of the target's two lists, and the extra
    // drops of an attacker's answered hit.
    void dropAtThresholds(CombatInfo& hit, bool killed);
    void dropExtras(const CombatResultInfo& result);

private:
    engine::LiveCount<Brain> _liveCount;  // the soak's leak check
};
