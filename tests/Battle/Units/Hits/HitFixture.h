/*
 * Builds a small battle in which a single hit can be sent and its results read back. HitTest makes
 * the world, hud and recorder anew for each test, and makeFighter joins a sprite and a brain and
 * registers them with that world. The world's overrides write requests as text into the test's
 * Journal, in call order, and some of them also pass the call on to GameLayer. A test scripts its
 * draws before the hit that uses them and calls frame() when the world has to advance.
 */
#pragma once
// What the hit tests share: a battle world that keeps what fighters, skills
// and zones ask of it (world effects, combos, loot, health balls, bombs,
// unregistered zones, the collision shapes looked up), a kill recorder that
// keeps its records, a fighter sprite that keeps its animations and
// velocities, fighters whose record the tests can set and read, scripted
// draws of the random source and the data tables a test writes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Battle/Effects/AttributeBuff.h"
#include "Battle/Effects/DamageZone.h"
#include "Battle/Effects/DefendSkill.h"
#include "Battle/Effects/Equipment.h"
#include "Battle/Effects/RunningSkill.h"
#include "Battle/RecordingHud.h"
#include "Battle/Scene/GameDeathRecorder.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/CollisionCategory.h"
#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/RandomSource.h"
#include "Core/SoundController.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/GameModeRecords.h"
#include "GameModes/RiftManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "Tutorial/TutorialRecorder.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/platform/DataCipher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistWriter.h"
#include "engine/testkit/HeadlessDirector.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// A list of text entries in the order they were added, shared by the world that writes it and the
// test that reads it.
struct Journal {
    std::vector<std::string> entries;
    void add(const std::string& entry) { entries.push_back(entry); }
    // Counts entries equal to the whole text, not to a prefix; each match adds 1 through the bool.
    int count(const std::string& entry) const {
        int n = 0;
        for (const std::string& e : entries) n += e == entry;
        return n;
    }
    void clear() { entries.clear(); }
};

// The battle world as the hits see it: rage, combo bonuses and the answers
// of the loot drops are set by the test; what is asked of it is kept.
class HitWorld : public GameLayer {
public:
    // The row is held by value, so it can be read after the call that asked for the effect. The
    // unnamed float of generateWorldVFX is not kept.
    struct Effect {
        VariantMap desc;
        engine::Vec2 position;
        int layer;
        bool mirrored;
    };

    static HitWorld* create() { return engine::createAndInit<HitWorld>(); }
    // No loading: the test places what it needs.
    bool init() override { return engine::Layer::init(); }

    bool isInRage(bool isMirror) override { return isMirror ? mirrorRage : normalRage; }
    // One value answers for both sides, unlike the attack bonus, which has an entry for each side.
    float getComboCritBonus(bool) override { return comboCritBonus; }
    // Index 0 is the normal side and 1 the mirror side, as in `combos`.
    float getComboAttackBonus(bool isMirror) override { return comboAttackBonus[isMirror ? 1 : 0]; }
    WorldVfx* generateWorldVFX(VariantMap row, engine::Vec2 position, float, int layer, bool mirrored) override {
        effects.push_back({row, position, layer, mirrored});
        note("effect " + engine::lookup(row, "VfxName").asString());
        // No effect is built, so the caller gets null.
        return nullptr;
    }
    // Counts the call and then lets GameLayer do its own counting, so the combo state still moves.
    void addCombo(bool isMirror) override {
        ++combos[isMirror ? 1 : 0];
        GameLayer::addCombo(isMirror);
    }
    // Notes the request before answering, so the journal shows tries, not falls. With lootFalls
    // false the entry is there and the caller learns that nothing fell.
    bool dropItem(int kind, engine::Vec2) override {
        note("loot " + std::to_string(kind));
        return lootFalls;
    }
    bool dropPerfectItem(int kind, engine::Vec2) override {
        note("perfect loot " + std::to_string(kind));
        return true;
    }
    // Answers one ball for every request, so code that counts fallen balls goes on as after a
    // drop.
    int dropHealth(engine::Vec2, bool sideFlag) override {
        note(std::string("health ball ") + (sideFlag ? "true" : "false"));
        return 1;
    }
    int dropBomb(Brain* owner, engine::Vec2, b2Vec2, VariantMap) override {
        // The owner is written by its brain ID, and a missing owner as -1.
        note("bomb " + std::to_string(owner ? owner->getBrainID() : -1));
        return 1;
    }
    // The pointer is kept without a retain, and GameLayer still registers the zone. The list shows
    // which zones came and in what order; it does not keep them alive.
    void registerDamageZone(DamageZone* zone) override {
        registered.push_back(zone);
        GameLayer::registerDamageZone(zone);
    }
    void unregisterDamageZone(DamageZone* zone) override {
        unregistered.push_back(zone);
        GameLayer::unregisterDamageZone(zone);
    }
    // Each name asked for is kept, found or not. The answer is a reference into `shapes`, and a
    // name the test has not placed there gets the map of the null variant.
    const VariantMap& getCollisionDesc(const std::string& name) override {
        askedShapes.push_back(name);
        auto found = shapes.find(name);
        return found == shapes.end() ? engine::Variant::null().asMap() : found->second;
    }

    void addFighter(Brain* brain) { registerBrain(brain); }
    // The conditional picks the field itself, so the value goes straight into the counter of the
    // chosen side.
    void setCombo(int count, bool isMirror) { (isMirror ? _mirrorComboCount : _normalComboCount) = count; }
    void setActionPointMax(float max, bool isMirror) { (isMirror ? _mirrorAPMax : _normalAPMax) = max; }
    void note(const std::string& entry) {
        // The world exists before SetUp gives it a journal, and until then entries are dropped.
        if (journal) journal->add(entry);
    }

    // Not owned. It points at the fixture's member, which outlives the world released in TearDown.
    Journal* journal = nullptr;
    bool normalRage = false;
    bool mirrorRage = false;
    float comboCritBonus = 0.0f;
    float comboAttackBonus[2] = {0.0f, 0.0f};
    bool lootFalls = true;
    int combos[2] = {0, 0};
    std::vector<Effect> effects;
    std::vector<DamageZone*> registered;
    std::vector<DamageZone*> unregistered;
    std::map<std::string, VariantMap> shapes;
    std::vector<std::string> askedShapes;
};

// Writes deaths and perfect hits as text and does not call the base class, so the counts of
// GameDeathRecorder do not move through these two methods.
class RecordingRecorder : public GameDeathRecorder {
public:
    static RecordingRecorder* create() { return engine::createAndInit<RecordingRecorder>(); }
    void addDeathBySide(bool isMirror, bool inAir, bool perfect, bool poison) override {
        // Suffixes come in a fixed order: a mirror fighter killed in the air by a perfect hit
        // gives "death mirror air perfect".
        entries.push_back(std::string("death ") + (isMirror ? "mirror" : "normal") + (inAir ? " air" : "") +
                          (perfect ? " perfect" : "") + (poison ? " poison" : ""));
    }
    void addPerfectDamage(bool normalSide) override {
        // The flag here is true for the normal side, the reverse of isMirror in addDeathBySide.
        entries.push_back(std::string("perfect hit ") + (normalSide ? "normal" : "mirror"));
    }
    std::vector<std::string> entries;
};

// A fighter sprite without a body or animations: it reports the velocity it
// was given and the skill animations it played.
class HitCharacter : public Character {
public:
    static HitCharacter* create() { return engine::createAndInit<HitCharacter>(); }
    void playSkillAnim(std::string& key) override { skillAnims.push_back(key); }
    // The same length for every animation key; a test sets skillFrames to change it.
    int getSkillAnimFrameCount(std::string&) override { return skillFrames; }
    // `velocity` keeps the last value, which getCurrentVelocity reports, while `moves` keeps the
    // whole sequence. No physics changes either of them.
    void setMove(const b2Vec2& v) override {
        velocity = v;
        moves.push_back(v);
    }
    b2Vec2 getCurrentVelocity() override { return velocity; }

    std::vector<std::string> skillAnims;
    std::vector<b2Vec2> moves;
    b2Vec2 velocity{0.0f, 0.0f};
    int skillFrames = 5;
};

// The fighter logic with its record open to the tests.
class HitBrain : public Brain {
public:
    static HitBrain* create() { return engine::createAndInit<HitBrain>(); }

    // Writes the field directly, so nothing that belongs to entering a state is run.
    void setState(BrainState state) { _currentBrainState = state; }
    void setPerfectWindow(int counter, int frames) {
        _perfectCounter = counter;
        _perfectFrame = frames;
    }
    void setRagePoint(int points) { _ragePoint = points; }
    void setDecreaseRates(float floatRate, float knockbackRate) {
        _floatDecreaseRate = floatRate;
        _knockbackDecreaseRate = knockbackRate;
    }
    // This and the next two methods put an object straight into the brain's own lists, without any
    // step of adding it in a battle.
    void holdDefendSkill(DefendSkill* skill) { _defendSkills.pushBack(skill); }
    void holdEquipment(Equipment* equipment) { _equipments.pushBack(equipment); }
    void holdBuff(AttributeBuff* buff) { _attributeBuffs.pushBack(buff); }
    void setAnimalTypeValue(int type) { _animalType = type; }
    void setBoss(bool boss) { _isBoss = boss; }
    // Loot and perfect loot are text of "id,chance" pieces joined by bars, while health is a list
    // of bare chances. All four values are replaced, so an empty argument clears that kind.
    void setExtraDrops(const std::string& loot, const std::string& perfect, VariantList health, int label) {
        _extraDropString = loot;
        _perfectExtraDropString = perfect;
        _extraHealthDrops = std::move(health);
        _extraDropLabelID = label;
    }
    void setAttackTriggerRate(float rate) { _attackTriggerRate = rate; }

    bool behitFlag() const { return _behitFlag; }
    bool floatFlag() const { return _floatFlag; }
    bool knockbackFlag() const { return _knockbackFlag; }
    bool magnetFlag() const { return _magnetFlag; }
    bool freezeFlag() const { return _freezeFlag; }
    // Packs forward and up into x and y. Forward is a speed along the fighter's own direction, not
    // a world x.
    b2Vec2 floatVelocity() const { return b2Vec2(_floatVelocityForward, _floatVelocityUp); }
    int floatFrames() const { return _floatFrames; }
    b2Vec2 knockbackVelocity() const { return b2Vec2(_knockbackVelocityForward, _knockbackVelocityUp); }
    float magnetForce() const { return _magnetForce; }
    float magnetTargetX() const { return _magnetTargetX; }
    int magnetFrames() const { return _magnetFrames; }
    int freezeFrames() const { return _freezeFrames; }
    bool pendingPerfectStart() const { return _pendingPerfectStart; }
    int perfectCounter() const { return _perfectCounter; }
    int perfectFrame() const { return _perfectFrame; }
    int lastDamageType() const { return _lastDamageType; }
    int currentSkill() const { return _currentSkill; }
    bool rageAttackFlag() const { return _rageAttack; }
    int attackFrames() const { return _attackFrames; }
    std::size_t runningSkillCount() const { return _runningSkills.size(); }
    // The index must be below runningSkillCount().
    RunningSkill* runningSkill(std::size_t i) const { return static_cast<RunningSkill*>(_runningSkills.at(i)); }
    std::size_t queuedSkillRemovals() const { return _runningSkillsToRemove.size(); }
    std::size_t buffCount() const { return _attributeBuffs.size(); }
    const VariantList& addedHealthDrops() const { return _addedHealthDrops; }
    std::size_t skillVfxCount() const { return _skillVfx.size(); }
};

class HitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this has to be an array that can
        // be changed.
        char pattern[] = "/tmp/hit_tests_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        // The private directory is the one search path, so tables come from what the test itself
        // writes there. The configuration is reset once the path is set.
        files().setSearchPaths({_dir});
        DataManager::getInstance()->resetDefaultConfigFiles();
        AccountManager::sharedAccountManager()->resetState();
        // The records go before the managers are fetched. Tests may end with an adventure, duel or
        // rift still switched on, and the next one must not begin in it.
        GameModeRecords::destroyForTest();
        AdventureManager::getInstance();
        ChallengeManager::getInstance();
        DualManager::getInstance();
        RiftManager::getInstance();
        DailyQuestManager::getInstance()->resetQuestBattleData();
        engine::SimpleAudioEngine::getInstance()->reset();
        SoundController::getInstance()->reloadSwitches();
        RandomSource::getInstance()->reset();
        hud = RecordingHud::create();
        // The hud and the world are retained because frame() drains the release pool in the middle
        // of a test. TearDown gives both references back.
        hud->retain();
        world = HitWorld::create();
        world->retain();
        world->journal = &journal;
        world->setHudLayer(hud);
        recorder = RecordingRecorder::create();
        world->setGameDeathRecorer(recorder);
    }

    void TearDown() override {
        // What the frame made goes at its end, while the world still stands.
        engine::AutoreleasePool::instance().drain();
        // The world goes before the hud it was given.
        world->release();
        hud->release();
        // Drops scripted draws that a test left over, as several tests do on purpose.
        RandomSource::getInstance()->reset();
        GameModeRecords::destroyForTest();
        DataManager::getInstance()->resetDefaultConfigFiles();
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    // The table goes through XML and the cipher, the form in which tables are read, and the reset
    // afterwards makes the new file count. A failed write leaves this helper by ASSERT_TRUE
    // without the reset, but the calling test runs on.
    void writeTable(const std::string& name, const Variant& root) const {
        ASSERT_TRUE(
            files().writeStringToFile(engine::DataCipher::encipher(engine::PlistWriter::toXml(root)), _dir + name));
        DataManager::getInstance()->resetDefaultConfigFiles();
    }
    // Animal 0's skill number curve c grows by `add` a level from `base`.
    void writeSkillNumbers(const std::vector<std::pair<float, float>>& curves) const {
        VariantList numbers;
        for (const auto& [base, add] : curves)
            numbers.push_back(VariantList{VariantMap{{"level", 99}, {"InitValue", base}, {"AddValue", add}}});
        writeTable("SkillAttributeList.plist", VariantList{numbers});
    }
    // One frame of the battle world, then the release pool drains as the
    // engine drains it at the end of a frame.
    void frame() {
        world->update(GameLayer::kFrameTime);
        engine::AutoreleasePool::instance().drain();
    }
    // Draws are used from the front, so their order must be the order in which the code rolls.
    // drawsLeft() then shows a roll too many or too few.
    static void script(std::deque<long> draws) { RandomSource::getInstance()->script(std::move(draws)); }
    static std::size_t drawsLeft() { return RandomSource::getInstance()->scriptedLeft(); }

    // A living fighter at x with a recording sprite, registered with the
    // world; its attributes are rebuilt from the given ones.
    template <class Fighter = HitBrain>
    Fighter* makeFighter(bool isMirror, int position = 0, float x = 100.0f, CharacterAttribute attribute = {}) {
        auto* character = HitCharacter::create();
        character->setGameLayer(world);
        character->setPosition(x, 120.0f);
        world->addChild(character, position);
        Fighter* brain = Fighter::create();
        brain->setCharacter(character);
        character->setBrain(brain);
        // IDs count up from 0 over both sides in the order of making, while the position is chosen
        // by the test and may be the same on both sides.
        brain->setBrainID(_nextID++);
        brain->setPositionID(position);
        brain->setIsMirror(isMirror);
        brain->setIsAlive(true);
        brain->setCurrentBrainState(BRAIN_STATE_IDLE);
        // A life of 0 means that no attributes were given, and the fighter gets 1000 x 1. With a
        // life of its own the rate is kept as given: 500 at rate 1 starts with 500 points, at rate
        // 0 with none.
        if (attribute.Life == 0.0f) {
            attribute.Life = 1000.0f;
            attribute.LifeRate = 1.0f;
        }
        brain->setBaseAttribute(attribute);
        // The attributes are rebuilt from the base before the life is set, and the world gets the
        // fighter last, when it is complete.
        brain->updateBuff();
        brain->setCurrentLifePoint(attribute.Life * attribute.LifeRate);
        world->addFighter(brain);
        return brain;
    }
    // Holds for fighters from makeFighter, whose sprite is a HitCharacter.
    static HitCharacter* characterOf(Brain* brain) { return static_cast<HitCharacter*>(brain->getCharacter()); }

    // File names of the played effects in order; other kinds of audio events are left out.
    std::vector<std::string> sounds() const {
        std::vector<std::string> played;
        for (const engine::AudioEvent& event :
             engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect))
            played.push_back(event.file);
        return played;
    }

    // Declared first, so it is built before the journal and the tutorial recorder and destroyed
    // after them.
    engine::HeadlessDirector app;
    Journal journal;
    TutorialRecorder tutorial;
    HitWorld* world = nullptr;
    RecordingHud* hud = nullptr;
    RecordingRecorder* recorder = nullptr;

private:
    std::string _dir;
    // Each test gets a new fixture object, so the IDs start at 0 again and tests can name them in
    // expected text.
    int _nextID = 0;
};
