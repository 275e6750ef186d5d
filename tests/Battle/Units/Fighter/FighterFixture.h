/*
 * Lets a test drive single fighters frame by frame and read back, in order, what they did. The
 * fixture owns one log and hands its address to the world, the sprites and the fighters; effect
 * holders get it from the test, so entries of different objects interleave in true call order. A
 * fighter is made either bare, with its fields set by hand, or from tables, which must be written
 * or selected before it is spawned. The world has to exist before a fighter is made, and both it
 * and the HUD are held by the fixture until the test ends.
 */
#pragma once
// Doubles and a builder for the fighter tests: a battle world that keeps the
// calls a fighter makes on it, a sprite and effect holders that write into
// one call log, a fighter whose attacks only record (and use the trigger, as
// an attack does), and the spawn order of the battle world.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Battle/Effects/AttributeBuff.h"
#include "Battle/Effects/DefendSkill.h"
#include "Battle/Effects/Equipment.h"
#include "Battle/Effects/RunningSkill.h"
#include "Battle/RecordingHud.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/LocalVfx.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/TestIcons.h"
#include "Battle/Units/BehaviourTriggerAI.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/ButtonAssistence.h"
#include "Battle/Units/Character.h"
#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/SoundController.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/GameModeRecords.h"
#include "GameModes/RiftManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialRecorder.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/DataCipher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistWriter.h"
#include "engine/testkit/HeadlessDirector.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// One journal for every double of a test.
struct CallLog {
    // Kept in call order, so a test can compare the whole list when the sequence matters.
    std::vector<std::string> entries;
    void add(const std::string& entry) { entries.push_back(entry); }
    // Counts whole entries, not parts of them: with "attack", "rage attack", "attack" in the list,
    // asking for "attack" gives 2.
    int count(const std::string& entry) const {
        int n = 0;
        for (const std::string& e : entries) n += e == entry;
        return n;
    }
};

// The battle world as a fighter sees it: gauges, turn and rage are set by
// the test; what the fighter asks the world to do is kept.
class FighterWorld : public GameLayer {
public:
    // The arguments of one effect request, held as copies so that they stay readable after the
    // call. The unnamed float argument is not kept.
    struct WorldEffect {
        VariantMap desc;
        engine::Vec2 position;
        int layer;
        bool mirrored;
    };

    static FighterWorld* create() { return engine::createAndInit<FighterWorld>(); }
    // No loading: the test places what it needs.
    bool init() override { return engine::Layer::init(); }

    // Only the player side can be in rage here. With normalRage set, the answer is true for the
    // player and still false for the mirrored side.
    bool isInRage(bool isMirror) override { return !isMirror && normalRage; }
    // No effect is made and the caller receives null, so code under test that uses the result has
    // to cope with that.
    WorldVfx* generateWorldVFX(VariantMap row, engine::Vec2 position, float, int layer, bool mirrored) override {
        worldEffects.push_back({row, position, layer, mirrored});
        if (log) log->add("world effect");
        return nullptr;
    }
    // Index 0 counts the player side and index 1 the mirrored side. The real set-up still runs
    // after the count.
    void setupActionPoint(bool isMirror) override {
        ++setupActionPointCalls[isMirror ? 1 : 0];
        GameLayer::setupActionPoint(isMirror);
    }
    // The pointer is stored before the real removal, which may drop the last reference. Compare
    // the stored pointers, but do not read through them unless the test holds the fighter itself.
    void destroyBrain(Brain* brain) override {
        destroyedBrains.push_back(brain);
        GameLayer::destroyBrain(brain);
    }
    // Stored before the removal for the same reason as the fighters, and likewise meant for
    // comparison.
    void destroyBehaviour(BehaviourTrigger* trigger) override {
        destroyedTriggers.push_back(trigger);
        GameLayer::destroyBehaviour(trigger);
    }
    // Nothing is passed on to the base world; the position is only kept.
    void setLastDeadMirrorPosition(engine::Vec2 position) override { lastDeadMirrorPositions.push_back(position); }

    // Writes the state directly, so no step that belongs to a turn change runs.
    void setTurn(TurnState state) { _turnState = state; }
    // A decided battle is shown through the win flag alone; the lose flag keeps its value.
    void setDecided(bool decided) { _winFlag = decided; }
    void addFighter(Brain* brain) { registerBrain(brain); }
    void addTrigger(BehaviourTrigger* trigger) { registerBehaviour(trigger); }
    // The hint assistant as the loading makes it: a child of the world.
    void addAssistant(ButtonAssistence* assistant) {
        // Both steps are needed: the field is what the world looks the assistant up by, and being
        // a child ties it to the world's node tree.
        _buttonAssistence = assistant;
        addChild(assistant);
    }

    bool normalRage = false;
    // May be null, in which case effects are still collected but nothing is written to the log.
    CallLog* log = nullptr;
    std::vector<WorldEffect> worldEffects;
    int setupActionPointCalls[2] = {0, 0};
    std::vector<Brain*> destroyedBrains;
    std::vector<BehaviourTrigger*> destroyedTriggers;
    std::vector<engine::Vec2> lastDeadMirrorPositions;
};

// A fighter sprite without a body: the velocity it was given is what it
// reports, and the calls of the fighter logic go into the log.
class TestCharacter : public Character {
public:
    static TestCharacter* create() { return engine::createAndInit<TestCharacter>(); }

    // The log entry cuts the fractions off towards zero, so a velocity of (-1.9, 3.5) reads "move
    // -1,3". Compare the velocity field when the exact value counts.
    void setMove(const b2Vec2& v) override {
        velocity = v;
        note("move " + std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)));
    }
    // Leaves the vertical speed alone and writes no log entry. The exact values go into moveX
    // instead, which keeps a speed that is set every frame from crowding the log.
    void setMoveX(float vx) override {
        velocity.x = vx;
        moveX.push_back(vx);
    }
    // Returns the last value given, as no physics changes it between frames. A test sets the
    // velocity field to pretend that a fighter is rising or falling.
    b2Vec2 getCurrentVelocity() override { return velocity; }
    // These overrides replace the base behaviour completely: a call leaves an entry and has no
    // other effect on the sprite.
    void playRageFlash() override { note("rage flash"); }
    void stopRageFlash() override { note("no rage flash"); }
    void setFreezeGravityScale() override { note("freeze gravity"); }
    void setNormalGravityScale() override { note("normal gravity"); }
    void stopCombatCharacter() override { note("stop combat"); }
    void stopCharacter() override { note("stop character"); }
    // Animation entries share the prefix "anim", which sets them apart from the movement and flash
    // entries in the same log.
    void playIdleAnim() override { note("anim idle"); }
    void playSpawnAnim() override { note("anim spawn"); }
    void playSpIdleAnim() override { note("anim spidle"); }
    void playWalkForwardAnim() override { note("anim walk forward"); }
    void playWalkBackwardAnim() override { note("anim walk backward"); }
    void playBehitAnim() override { note("anim behit"); }
    void playMagnetAnim() override { note("anim magnet"); }
    void playFreezeAnim() override { note("anim freeze"); }
    void playFloatRiseAnim() override { note("anim float rise"); }
    void playFloatFloatAnim() override { note("anim float"); }
    void playFloatFallAnim() override { note("anim float fall"); }
    void playFloatEndAnim() override { note("anim float end"); }
    void playKnockbackRiseAnim() override { note("anim knockback rise"); }
    void playKnockbackFallAnim() override { note("anim knockback fall"); }
    void playKnockbackEndAnim() override { note("anim knockback end"); }
    void playDeadRiseAnim() override { note("anim dead rise"); }
    void playDeadFallAnim() override { note("anim dead fall"); }
    void playDeadEndAnim() override { note("anim dead end"); }
    // The six length queries read one field, so changing it changes the length of all these states
    // from the next query on. A short length lets a test step through a whole state in a few
    // frames.
    int getSpawnAnimFrameCount() override { return frames; }
    int getBehitAnimFrameCount() override { return frames; }
    int getSpIdleAnimFrameCount() override { return frames; }
    int getFloatEndFrameCount() override { return frames; }
    int getKnockbackEndFrameCount() override { return frames; }
    int getDeadEndAnimFrameCount() override { return frames; }

    // Does nothing without a log, so the sprite can also be used on its own.
    void note(const std::string& entry) {
        if (log) log->add(entry);
    }

    CallLog* log = nullptr;
    b2Vec2 velocity{0.0f, 0.0f};
    // One entry for each setMoveX call, in order; setMove adds none.
    std::vector<float> moveX;
    // Frame count of every state animation.
    int frames = 3;
};

// A fighter whose attacks only record; the normal attack uses the trigger,
// as a real attack does, so the action points are paid.
class TestBrain : public Brain {
public:
    static TestBrain* create() { return engine::createAndInit<TestBrain>(); }

    // The entry is written before the trigger is used, so anything the payment causes is logged
    // after "attack". The trigger may be missing, and then nothing is paid.
    void startAttackState() override {
        ++attacks;
        if (log) log->add("attack");
        if (BehaviourTrigger* trigger = getBehaviourTrigger()) trigger->setTriggerUsed();
        _currentBrainState = BRAIN_STATE_ATTACK;
    }
    // Does not use the trigger, so no action points are paid here. Both attacks share one state,
    // and the flag set below is what tells them apart.
    void startRageAttackState() override {
        ++rageAttacks;
        if (log) log->add("rage attack");
        _rageAttack = true;
        _currentBrainState = BRAIN_STATE_ATTACK;
    }

    // The record's fields, for the tests.
    float homeX() const { return _homeX; }
    // The setters from here on write the fields directly and run none of the logic that normally
    // changes them.
    void setHomeX(float x) { _homeX = x; }
    int stateFrameCounter() const { return _stateFrameCounter; }
    void setStateFrameCounter(int counter) { _stateFrameCounter = counter; }
    int homeWaitCounter() const { return _homeWaitCounter; }
    void setHomeWaitCounter(int counter) { _homeWaitCounter = counter; }
    int currentSkill() const { return _currentSkill; }
    void setCurrentSkill(int skill) { _currentSkill = skill; }
    int currentSkillID() const { return _currentSkillID; }
    int rageSkillID() const { return _rageSkillID; }
    bool rageAttackFlag() const { return _rageAttack; }
    void setRageAttackFlag(bool on) { _rageAttack = on; }
    void setRagePoint(int points) { _ragePoint = points; }
    // Changes the state and nothing else: no animation starts and no counter is reset. Set the
    // frame counter as well when the state depends on it.
    void setState(BrainState state) { _currentBrainState = state; }
    // Can only raise the flag; there is no counterpart here to lower it.
    void setOnGroundFlag() { _onGround = true; }
    bool isBoss() const { return _isBoss; }
    void setBoss(bool boss) { _isBoss = boss; }
    void setFlexible(bool flexible) { _isFlexibleActionPoint = flexible; }
    void setLastDamageType(int type) { _lastDamageType = type; }
    void setRetreatSpeed(float speed, float rageRate) {
        _retreatSpeed = speed;
        _rageRetreatRate = rageRate;
    }
    void setMaxHomeWaitFrame(int frames) { _maxHomeWaitFrame = frames; }
    void setStateVfx(const VariantMap& stateVfx) { _stateVfx = stateVfx; }
    // Files a pending reaction, as the float, knockback, magnet and hit setters below do. The
    // current state does not change until the fighter logic handles the flag.
    void setFreeze(int frames) {
        _freezeFlag = true;
        _freezeFrames = frames;
    }
    void setFloat(float forward, float up, int frames) {
        _floatFlag = true;
        _floatVelocityForward = forward;
        _floatVelocityUp = up;
        _floatFrames = frames;
    }
    void setKnockback(float forward, float up) {
        _knockbackFlag = true;
        _knockbackVelocityForward = forward;
        _knockbackVelocityUp = up;
    }
    void setMagnet(float force, float targetX, int frames) {
        _magnetFlag = true;
        _magnetForce = force;
        _magnetTargetX = targetX;
        _magnetFrames = frames;
    }
    void setBehit() { _behitFlag = true; }
    // Pending start, counter and length are set together, so a test can begin at any point of the
    // perfect span.
    void setPerfect(bool pending, int counter, int frames) {
        _pendingPerfectStart = pending;
        _perfectCounter = counter;
        _perfectFrame = frames;
    }
    int perfectCounter() const { return _perfectCounter; }
    // True while at least one of the five reaction flags is raised. A pending perfect start does
    // not count.
    bool hasPendingReaction() const { return _freezeFlag || _floatFlag || _knockbackFlag || _magnetFlag || _behitFlag; }
    void setDeathVelocity(float forward, float up) {
        _deathVelocityForward = forward;
        _deathVelocityUp = up;
    }
    void setSounds(const std::string& dead, const std::string& touchDown) {
        _deadSfxName = dead;
        _touchDownSfxName = touchDown;
    }
    float deathVelocityForward() const { return _deathVelocityForward; }
    int extraDropLabelID() const { return _extraDropLabelID; }
    float floatDecreaseRate() const { return _floatDecreaseRate; }
    float knockbackDecreaseRate() const { return _knockbackDecreaseRate; }
    const VariantList& extraHealthDrops() const { return _extraHealthDrops; }
    float extraDropHealthAddRate() const { return _extraDropHealthAddRate; }
    // A bare pointer without a length, so the caller has to know how many weights there are. It is
    // good only as long as the fighter lives.
    const int* targetBrainWeight() const { return _targetBrainWeight; }
    const std::string& extraDropString() const { return _extraDropString; }
    int maxHomeWaitFrame() const { return _maxHomeWaitFrame; }
    engine::Sprite* rageEffect() const { return _rageEffect; }
    HPBarSprite* healthBar() const { return _healthBar; }
    std::size_t equipmentCount() const { return _equipments.size(); }
    // The cast is unchecked and relies on the list holding nothing but Equipment objects; the same
    // goes for the defend skills below.
    Equipment* equipment(std::size_t i) const { return static_cast<Equipment*>(_equipments.at(i)); }
    std::size_t defendSkillCount() const { return _defendSkills.size(); }
    DefendSkill* defendSkill(std::size_t i) const { return static_cast<DefendSkill*>(_defendSkills.at(i)); }
    std::size_t buffCount() const { return _attributeBuffs.size(); }
    std::size_t leaderBuffCount() const { return _leaderBuffs.size(); }
    std::size_t stateVfxCount() const { return _stateVfxList.size(); }
    std::size_t skillVfxCount() const { return _skillVfx.size(); }
    std::size_t buffVfxCount() const { return _buffVfx.size(); }
    std::size_t stateWorldVfxCount() const { return _stateWorldVfx.size(); }
    // The hold methods put a ready-made object straight into the fighter's list, bypassing the
    // steps that normally create it.
    void holdSkillVfx(LocalVfx* effect) { _skillVfx.pushBack(effect); }
    void holdStateVfx(LocalVfx* effect) { _stateVfxList.pushBack(effect); }
    void holdBuffVfx(LocalVfx* effect) { _buffVfx.pushBack(effect); }
    void holdEquipment(Equipment* equipment) { _equipments.pushBack(equipment); }
    void holdDefendSkill(DefendSkill* skill) { _defendSkills.pushBack(skill); }
    void holdRunningSkill(RunningSkill* skill) { _runningSkills.pushBack(skill); }
    // Only queues the skill. It stays in the running list, and runningSkillCount keeps its value
    // until the fighter logic works through the queue.
    void queueRunningSkillRemoval(RunningSkill* skill) { _runningSkillsToRemove.pushBack(skill); }
    std::size_t runningSkillCount() const { return _runningSkills.size(); }

    CallLog* log = nullptr;
    int attacks = 0;
    int rageAttacks = 0;
};

// Effect holders that write their ticks into the log.
class LoggingBuff : public AttributeBuff {
public:
    static LoggingBuff* create() { return engine::createAndInit<LoggingBuff>(); }
    // The base tick is not called, so the buff does not run down by itself; only the call is
    // recorded. Equipment, defend skill and running skill below do the same.
    void tick(float) override {
        if (log) log->add("buff tick");
    }
    CallLog* log = nullptr;
};

class LoggingEquipment : public Equipment {
public:
    static LoggingEquipment* create() { return engine::createAndInit<LoggingEquipment>(); }
    void tick(float) override {
        if (log) log->add("equipment tick");
    }
    CallLog* log = nullptr;
};

class LoggingDefendSkill : public DefendSkill {
public:
    static LoggingDefendSkill* create() { return engine::createAndInit<LoggingDefendSkill>(); }
    void tick(float) override {
        if (log) log->add("defend tick");
    }
    CallLog* log = nullptr;
};

class LoggingVfx : public LocalVfx {
public:
    static LoggingVfx* create() { return engine::createAndInit<LoggingVfx>(); }
    // Unlike the other holders this one runs the real tick first, so the effect does advance, and
    // the entry is written afterwards.
    void tick(float dt) override {
        LocalVfx::tick(dt);
        if (log) log->add(name + " tick");
    }
    CallLog* log = nullptr;
    // Set a different name on each effect to tell them apart: one named "aura" logs "aura tick".
    std::string name = "effect";
};

class LoggingSkill : public RunningSkill {
public:
    static LoggingSkill* create() { return engine::createAndInit<LoggingSkill>(); }
    void tick(float) override {
        if (log) log->add("skill tick");
    }
    CallLog* log = nullptr;
};

// A headless director, a temporary data folder the test fills with tables,
// a battle world with a HUD, and fighters made the way the world spawns them.
class FighterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/fighter_tests_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        // The test folder is the only search path, so a table the test did not write is not picked
        // up from elsewhere.
        files().setSearchPaths({_dir});
        // These managers are single objects that outlive a test, so their state is reset before
        // each one.
        DataManager::getInstance()->resetDefaultConfigFiles();
        AccountManager::sharedAccountManager()->resetState();
        // Fresh mode records, nothing running; made before the counters are
        // cleared, since a new adventure record clears them too.
        GameModeRecords::destroyForTest();
        adventure();
        ChallengeManager::getInstance();
        DualManager::getInstance();
        RiftManager::getInstance();
        DailyQuestManager::getInstance()->resetQuestBattleData();
        // The audio engine is shared between tests too, and sounds() reads its journal.
        engine::SimpleAudioEngine::getInstance()->reset();
        SoundController::getInstance()->reloadSwitches();
        hud = RecordingHud::create();
        // Held by the fixture so that it survives a change of worlds; the matching release is in
        // TearDown. It must exist before resetWorld, which passes it to the new world.
        hud->retain();
        resetWorld();
    }

    // A fresh, empty battle world.
    void resetWorld() {
        // There is no world yet on the first call from SetUp. On a later call the old one is
        // released, so fighters made in it should not be used again; log entries and the running
        // brain ID carry over.
        if (world) world->release();
        world = FighterWorld::create();
        world->retain();
        world->setHudLayer(hud);
        world->log = &log;
    }

    void TearDown() override {
        GameModeRecords::destroyForTest();
        // The world goes before the HUD it was given, so it never outlasts the object it points
        // to.
        world->release();
        hud->release();
        DataManager::getInstance()->resetDefaultConfigFiles();
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    static AdventureManager* adventure() { return AdventureManager::getInstance(); }

    // Writes the table as an enciphered property list, with the file extension being part of the
    // name. A failed write ends only this helper; the calling test is marked as failed but runs
    // on.
    void writeTable(const std::string& name, const Variant& root) const {
        ASSERT_TRUE(
            files().writeStringToFile(engine::DataCipher::encipher(engine::PlistWriter::toXml(root)), _dir + name));
    }

    // Reads the enciphered sample data set instead of the test's folder.
    void useSampleData() {
        // Replaces the search path, so tables written by the test are no longer found. The reset
        // follows the switch, so that later reads use the new folder.
        files().setSearchPaths({std::string(GAME_BINARY_DIR) + "/data/"});
        DataManager::getInstance()->resetDefaultConfigFiles();
    }

    // A fighter with a recording sprite at x, on the given side, registered
    // with the world, with a main trigger and no auxiliary one. The
    // attributes are the given ones, already rebuilt.
    TestBrain* makeFighter(bool mirror, float x = 100.0f, BehaviourTrigger* trigger = nullptr) {
        auto* character = TestCharacter::create();
        character->log = &log;
        character->setGameLayer(world);
        character->setPosition(x, 50.0f);
        world->addChild(character, 0);
        auto* brain = TestBrain::create();
        brain->log = &log;
        brain->setCharacter(character);
        character->setBrain(brain);
        brain->setIsMirror(mirror);
        // Pass a trigger when the test needs to press a button or watch the trigger itself; the AI
        // kind is only the default.
        if (!trigger) trigger = BehaviourTriggerAI::create();
        trigger->setOwnerBrain(brain);
        trigger->setGameLayer(world);
        world->addTrigger(trigger);
        brain->setMainBehaviourTrigger(trigger);
        brain->setAuxiBehaviorTrigger(nullptr);
        // No attribute set-up runs on this path, so the alive flag and the home position are set
        // by hand. Home equals the start position, which means the fighter begins at home.
        brain->setIsAlive(true);
        brain->setHomeX(x);
        world->addFighter(brain);
        return brain;
    }

    // One fighter of a team, as the battle world's side set-up describes it.
    struct Spawn {
        // Also the index of the animal's entry in Animal_ID.plist, which is looked up whenever
        // wears is true.
        int animalID = 0;
        std::string table;  // the description table of the kind at its rare step
        bool mirror = false;
        int position = 0;
        float x = 100.0f;
        int level = 0;
        int rare = 0;
        int star = 0;
        // Needs at least four entries, as all four are read by index without a check; the same
        // holds for slots.
        std::vector<int> skillLevels{0, 0, 0, 0};
        int rageSkillLevel = 0;
        // What the animal wears: equipment ids (-1 none) and slot counts.
        bool wears = true;
        // May have any length; negative IDs are skipped.
        std::vector<int> equipment{-1, -1, -1};
        std::vector<int> slots{0, 0, 0, 0};
    };

    // Links and sets a fighter up in the battle world's calling order: the
    // link and identity, attributes, skill levels, the row, then what it
    // wears and has learned, the attribute rebuild and the cost.
    void setUpFighter(Brain* brain, Character* character, const Spawn& spawn, BehaviourTrigger* trigger) {
        VariantMap row = DataManager::getInstance()->getDictionaryByFileName(spawn.table);
        character->setGameLayer(world);
        character->setPosition(spawn.x, 50.0f);
        world->addChild(character, spawn.position);
        brain->setCharacter(character);
        character->setBrain(brain);
        // IDs keep counting through the whole test, so they stay unique even after resetWorld.
        brain->setBrainID(_nextBrainID++);
        brain->setPositionID(spawn.position);
        brain->setIsMirror(spawn.mirror);
        brain->setRageRate(1.0f);
        trigger->setOwnerBrain(brain);
        trigger->setGameLayer(world);
        world->addTrigger(trigger);
        brain->setMainBehaviourTrigger(trigger);
        brain->setAuxiBehaviorTrigger(nullptr);
        world->addFighter(brain);

        // Level, rare and star come before the row is read, and skill levels are in place before
        // the passive and defend skills are added.
        brain->setupAttributeWithAnimalID(spawn.animalID, spawn.level, spawn.mirror, spawn.rare, spawn.star);
        brain->setupSkillLevel(spawn.skillLevels[0], spawn.skillLevels[1], spawn.skillLevels[2], spawn.skillLevels[3]);
        brain->setupRageSkillLevel(spawn.rageSkillLevel);
        brain->setupWithProp(row);
        // Leaving this out also skips the passive and defend skills, not just equipment and slots.
        if (spawn.wears) {
            for (int id : spawn.equipment)
                if (id >= 0) brain->setupEquipmentAttribute(id);
            // Runs once after all single pieces are on, and also when there are none.
            brain->setupSetEquipments();
            const Variant& kind = DataManager::getInstance()
                                      ->getArrayByFileName("Animal_ID.plist")
                                      .at(static_cast<std::size_t>(spawn.animalID));
            for (int slot = 0; slot < 4; ++slot) {
                const int count = spawn.slots[static_cast<std::size_t>(slot)];
                // An empty slot is skipped before the material lookup, so a test table needs no
                // RareUnlockList as long as all slots are 0.
                if (count < 1) continue;
                // The material depends on rare step and slot: rare 1 and slot 2 read the third
                // entry of the second list.
                const int material = kind.at("RareUnlockList")
                                         .at(static_cast<std::size_t>(spawn.rare))
                                         .at(static_cast<std::size_t>(slot))
                                         .at("MaterialID")
                                         .asInt();
                brain->setupSlotMatAttribute(material, slot, count);
            }
            if (row.count("SkillPassive"))
                brain->setupPassiveSkillAttribute(row["SkillPassive"].asList(),
                                                  PlayerManager::getAnimalSkillCountByRare(spawn.rare));
            if (row.count("SkillDefend")) brain->setupDefendSkill(row["SkillDefend"].asList());
        }
        // Everything above only contributes to the attributes. Rebuilding here brings it all
        // together, and the cost is read and stored after that.
        brain->updateBuff();
        brain->setActionPointCost(brain->getActionPointCost());
    }

    // A recording fighter with a recording sprite, set up from its row.
    TestBrain* spawnFighter(const Spawn& spawn, BehaviourTrigger* trigger = nullptr) {
        auto* character = TestCharacter::create();
        character->log = &log;
        auto* brain = TestBrain::create();
        brain->log = &log;
        // Sprite and fighter got the log before this call, so what they do during the set-up is
        // recorded as well.
        setUpFighter(brain, character, spawn, trigger ? trigger : BehaviourTriggerAI::create());
        return brain;
    }

    // Valid for fighters from makeFighter or spawnFighter. One linked to another kind of sprite
    // through setUpFighter must not be passed in.
    static TestCharacter* characterOf(Brain* brain) { return static_cast<TestCharacter*>(brain->getCharacter()); }

    // Gives a bare fighter its numbers, with the rates at a neutral 1. Current life is set last,
    // after the rebuild, and equals the base life, so a fighter given 100 starts with 100.
    static void setAttributes(Brain* brain, float life, float apCost, float apProvide = 5.0f) {
        CharacterAttribute attribute;
        attribute.Life = life;
        attribute.LifeRate = 1.0f;
        attribute.ApCost = apCost;
        attribute.ApProvide = apProvide;
        attribute.MoveSpeedRate = 1.0f;
        brain->setBaseAttribute(attribute);
        brain->updateBuff();
        brain->setCurrentLifePoint(life);
    }

    // Lists effect sounds only, in the order they were played; other kinds of audio event are left
    // out.
    std::vector<std::string> sounds() const {
        std::vector<std::string> files;
        for (const engine::AudioEvent& event :
             engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect))
            files.push_back(event.file);
        return files;
    }

    // Declared first, so it is built before the other members of the fixture and destroyed after
    // them.
    engine::HeadlessDirector app;
    // The doubles keep the address of this object, so it has to stay in place while they are in
    // use.
    CallLog log;
    FighterWorld* world = nullptr;
    RecordingHud* hud = nullptr;

private:
    // Ends with a slash, so file names can be appended directly.
    std::string _dir;
    int _nextBrainID = 0;
};
