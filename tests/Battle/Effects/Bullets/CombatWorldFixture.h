#pragma once
// The battle world the bullets, skill kinds and fighter kinds run in: a
// real physics world (floor, walls, 1/60 s frames through the world's own
// update), a collision map served from a table, the world effects, zones and
// bullets it is given kept in order, and fighters whose sprites stand on the
// floor with a real physics body and combat sensor. Draws are scripted
// through the battle's random source; skill numbers come from a
// "SkillAttributeList.plist" the test writes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Battle/Effects/Bullet.h"
#include "Battle/Effects/DamageZone.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/LocalVfx.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/CollisionCategory.h"
#include "Core/DataManager.h"
#include "Core/RandomSource.h"
#include "Core/SoundController.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/GameModeRecords.h"
#include "Tutorial/TutorialRecorder.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/platform/DataCipher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistWriter.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

class CombatWorld : public GameLayer {
public:
    struct Effect {
        VariantMap desc;
        engine::Vec2 position;
        int layer;
        bool mirrored;
        int frame;
    };

    static CombatWorld* create() { return engine::createAndInit<CombatWorld>(); }
    // No loading: the fixture makes the physics world itself.
    bool init() override { return engine::Layer::init(); }

    using GameLayer::registerBrain;

    const VariantMap& getCollisionDesc(const std::string& name) override {
        auto it = shapes.find(name);
        return it == shapes.end() ? engine::Variant::null().asMap() : it->second;
    }
    bool isInRage(bool isMirror) override { return !isMirror && normalRage; }
    bool isWinLose() override { return false; }
    WorldVfx* generateWorldVFX(VariantMap desc, engine::Vec2 position, float, int layer, bool mirrored) override {
        effects.push_back({desc, position, layer, mirrored, frameNumber});
        return nullptr;
    }
    void registerDamageZone(DamageZone* zone) override {
        zones.pushBack(zone);
        zoneFrames.push_back(frameNumber);
        GameLayer::registerDamageZone(zone);
    }
    void registerBullet(Bullet* bullet) override {
        bullets.pushBack(bullet);
        GameLayer::registerBullet(bullet);
    }
    void unregisterBullet(Bullet* bullet) override {
        unregistered.push_back(bullet);
        GameLayer::unregisterBullet(bullet);
    }

    // One frame of the battle world, then the release pool drains as the
    // engine's frame ends.
    void frame() {
        ++frameNumber;
        update(engine::HeadlessDirector::kFrameTime);
        engine::AutoreleasePool::instance().drain();
    }

    std::map<std::string, VariantMap> shapes;
    bool normalRage = false;
    int frameNumber = 0;
    std::vector<Effect> effects;
    engine::RefVector<DamageZone> zones;
    std::vector<int> zoneFrames;
    engine::RefVector<Bullet> bullets;
    std::vector<Bullet*> unregistered;
};

// What a recording fighter sprite was asked: animations and gravity
// switches in order, the velocities and body places it was given.
struct SpriteLog {
    virtual ~SpriteLog() = default;
    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }
    b2Vec2 lastMove() const { return moves.empty() ? b2Vec2(0.0f, 0.0f) : moves.back(); }

    // Frame counts of the skill animations by key.
    std::map<std::string, int> skillFrames;
    std::vector<std::string> calls;
    std::vector<b2Vec2> moves;
    std::vector<engine::Vec2> bodyPositions;
};

// A fighter sprite of kind Base that keeps a SpriteLog; its skill animation
// frame counts are set by the test.
template <class Base>
class RecordingSprite : public Base, public SpriteLog {
public:
    static RecordingSprite* create() { return engine::createAndInit<RecordingSprite>(); }

    void setMove(const b2Vec2& velocity) override {
        moves.push_back(velocity);
        Base::setMove(velocity);
    }
    void playSkillAnim(std::string& key) override { calls.push_back("skill " + key); }
    int getSkillAnimFrameCount(std::string& key) override {
        auto it = skillFrames.find(key);
        return it == skillFrames.end() ? 0 : it->second;
    }
    void playIdleAnim() override { calls.push_back("idle"); }
    void playSpawnAnim() override {}
    void playWalkForwardAnim() override { calls.push_back("walk forward"); }
    void playWalkBackwardAnim() override { calls.push_back("walk backward"); }
    void setTeleportGravityScale() override {
        calls.push_back("teleport gravity");
        Base::setTeleportGravityScale();
    }
    void setNormalGravityScale() override {
        calls.push_back("normal gravity");
        Base::setNormalGravityScale();
    }
    void setBodyPos(const engine::Vec2& point) override {
        bodyPositions.push_back(point);
        Base::setBodyPos(point);
    }
};

// A fighter that stands still and keeps the hits and end reports it gets.
class StandingBrain : public Brain {
public:
    static StandingBrain* create() { return engine::createAndInit<StandingBrain>(); }
    bool tick(float) override { return true; }
    void receieveCombatInfo(CombatInfo& hit) override { hits.push_back(hit); }
    void bulletExplodeEnd() override { ++explodeEnds; }

    std::vector<CombatInfo> hits;
    int explodeEnds = 0;
};

class CombatWorldFixture : public ::testing::Test {
protected:
    static constexpr float kFloor = 103.0f;
    // Half the height of a fighter's body: a sprite at kStand stands on the floor.
    static constexpr float kStand = kFloor + 28.0f;

    void SetUp() override {
        char pattern[] = "/tmp/combat_tests_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        files().setSearchPaths({_dir});
        DataManager::getInstance()->resetDefaultConfigFiles();
        GameModeRecords::destroyForTest();
        ChallengeManager::getInstance();
        engine::SimpleAudioEngine::getInstance()->reset();
        SoundController::getInstance()->reloadSwitches();
        RandomSource::getInstance()->reset();
        // Animal 0: curve 0 reads 10, curve 1 reads 5, curve 2 reads 2.9 and
        // curve 3 reads 3, at every level.
        VariantList curves;
        for (double value : {10.0, 5.0, 2.9, 3.0}) curves.push_back(VariantList{band(value)});
        writeTable("SkillAttributeList.plist", VariantList{curves});

        world = CombatWorld::create();
        world->retain();
        world->initPhysics();
        ASSERT_NE(world->getWorld(), nullptr);
        ASSERT_FLOAT_EQ(world->getFloorHeight(), kFloor);
        addShape("Ball", "Collision_Ellipse", 8);
        addShape("Unit_Body", "Collision_Rect", 40, 56);
        addShape("Unit_Combat", "Collision_Rect", 48, 64);
        addShape("Unit_Detect", "Collision_Rect", 24, 64);
    }

    void TearDown() override {
        world->release();
        RandomSource::getInstance()->reset();
        GameModeRecords::destroyForTest();
        DataManager::getInstance()->resetDefaultConfigFiles();
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    static VariantMap band(double value) {
        VariantMap entry;
        entry["level"] = 99;
        entry["InitValue"] = value;
        return entry;
    }
    void writeTable(const std::string& name, const Variant& root) const {
        ASSERT_TRUE(
            files().writeStringToFile(engine::DataCipher::encipher(engine::PlistWriter::toXml(root)), _dir + name));
    }

    // A shape on both sides, sizes as the collision map writes them.
    void addShape(const std::string& name, const std::string& type, int width, int height = 0) {
        for (const char* side : {"_L", "_R"}) {
            VariantMap shape;
            shape["name"] = name + side;
            shape["type"] = type;
            shape["width"] = std::to_string(width);
            if (height) shape["height"] = std::to_string(height);
            world->shapes[name + side] = shape;
        }
    }

    // Frames stem_00.png ... in the sprite-frame cache.
    static void addFrames(const std::string& stem, int count) {
        for (int i = 0; i < count; ++i) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create("bullets.png", engine::Rect(0, 0, 8, 8)),
                engine::formatText("%s_%02d.png", stem.c_str(), i));
        }
    }

    // The body row every test fighter shares; offsets 0.
    static VariantMap bodyRow() {
        VariantMap row;
        row["BodyCollisionName"] = "Unit_Body";
        row["CombatCollisionName"] = "Unit_Combat";
        row["DetectCollisionName"] = "Unit_Detect";
        row["DetectOffsetForward"] = 30.0f;
        return row;
    }

    // A fighter sprite of kind S with its bodies at (x, y) and a fighter of
    // kind B linked to it and registered, alive, at a position of its side.
    template <class B, class S = RecordingSprite<Character>>
    B* addFighter(bool mirror, float x, int position = 0, float y = kStand) {
        S* sprite = S::create();
        sprite->setGameLayer(world);
        sprite->setPosition(x, y);
        sprite->setCharacterHost(mirror ? 2 : 0);
        VariantMap row = bodyRow();
        sprite->setupBody(row, mirror);
        world->addChild(sprite, position);
        B* brain = B::create();
        brain->setCharacter(sprite);
        sprite->setBrain(brain);
        brain->setBrainID(_nextBrainID++);
        brain->setPositionID(position);
        brain->setIsMirror(mirror);
        brain->setIsAlive(true);
        CharacterAttribute attribute;
        attribute.Life = 1000.0f;
        attribute.LifeRate = 1.0f;
        attribute.MoveSpeedRate = 1.0f;
        attribute.BuffEffectRate = 1.0f;
        brain->setBaseAttribute(attribute);
        brain->setBuffedAttribute(attribute);
        brain->setCurrentLifePoint(1000.0f);
        world->registerBrain(brain);
        return brain;
    }
    static Character* spriteOf(Brain* brain) { return brain->getCharacter(); }
    static SpriteLog* logOf(Brain* brain) { return dynamic_cast<SpriteLog*>(brain->getCharacter()); }

    // A bullet of kind T made as a fighter makes it: linked, placed, set up,
    // given the shooter's damage (none when damage < 0), started, registered.
    template <class T = Bullet>
    T* fire(VariantMap desc, Brain* owner, engine::Vec2 position, b2Vec2 speed, float damage = -1.0f,
            float critRate = 0.0f, float critDamage = 1.0f) {
        T* bullet = T::create();
        bullet->setGameLayer(world);
        bullet->setOwnerBrain(owner);
        bullet->setPosition(position);
        const bool mirror = owner && owner->getIsMirror();
        bullet->setupWithProp(desc, mirror ? 2 : 0, owner ? owner->getBrainID() : -1, 0, mirror);
        if (damage >= 0.0f) bullet->setupBrainDamage(damage, critRate, critDamage);
        bullet->setStartSpeed(speed);
        world->registerBullet(bullet);
        return bullet;
    }

    // A zone row: a small circle that lives one frame and hits for `damage`.
    static VariantMap zoneRow(int appearFrame = 0, int damage = 7) {
        VariantMap row;
        row["AppearFrame"] = appearFrame;
        row["ShapeName"] = "Ball";
        row["WorkFrame"] = 1;
        row["CombatInfo"]["Damage"] = damage;
        return row;
    }
    // A plain bullet description with a body, no gravity.
    static VariantMap bulletDesc(const std::string& className = "Bullet") {
        VariantMap desc;
        desc["BulletClass"] = className;
        desc["BodyCollisionName"] = "Ball";
        desc["BulletScale"] = 1.0f;
        desc["MaxExplodeFrame"] = 2;
        return desc;
    }

    // A fixture of the world's floor.
    b2Fixture* floorFixture() const {
        for (b2Body* body = world->getWorld()->GetBodyList(); body; body = body->GetNext())
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
                if (f->GetFilterData().categoryBits & COLLISION_FLOOR) return f;
        return nullptr;
    }
    static b2Fixture* combatFixture(Brain* fighter) { return spriteOf(fighter)->getCombatBody()->GetFixtureList(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame();
    }
    // Scripts the next raw draws of the battle's random source.
    static void script(std::deque<long> values) { RandomSource::getInstance()->script(std::move(values)); }

    engine::HeadlessDirector app;
    CombatWorld* world = nullptr;

private:
    std::string _dir;
    int _nextBrainID = 1;
};
