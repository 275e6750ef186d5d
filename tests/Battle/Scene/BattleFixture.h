#pragma once
// What the battle tests share: a headless director of one UI class with the
// game's layouts and sample tables on the search path, a transport without
// worker threads, the tutorial hooks recorded, and fixture fighters: a
// Character with one physics body and a Brain that spends its side's action
// points on hits against opponents drawn from the random source, takes the
// hits it receives through the fighters' own damage chain, dies when its
// life is gone and leaves the registry a few frames later.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Battle/RecordingHud.h"
#include "Battle/Scene/BattleModule.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/CollisionCategory.h"
#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/RandomSource.h"
#include "GameModes/GameModeRecords.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "Tutorial/TutorialRecorder.h"
#include "engine/platform/DataCipher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/PlistWriter.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"

// A fighter sprite with one dynamic physics body of 40 x 56 px.
class FixtureCharacter : public Character {
public:
    static FixtureCharacter* create() { return engine::createAndInit<FixtureCharacter>(); }
    FixtureCharacter() { ++alive; }
    ~FixtureCharacter() override {
        destroyBody();
        --alive;
    }

    void makeBody(GameLayer* layer, engine::Vec2 spritePosition, bool isMirror) {
        setGameLayer(layer);
        setPosition(spritePosition);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.allowSleep = false;
        def.position.Set((spritePosition.x + getBodyOffsetX()) / GameLayer::kPixelsPerMetre,
                         (spritePosition.y + getBodyOffsetY()) / GameLayer::kPixelsPerMetre);
        _body = layer->generateRectCollision(def, 20, 28, isMirror ? COLLISION_MIRROR_BODY : COLLISION_NORMAL_BODY,
                                             COLLISION_FLOOR | COLLISION_WALL, false);
        GameLayer::setBodyOwner(_body, this);
    }
    void destroyBody() {
        if (_body && getGameLayer() && getGameLayer()->getWorld()) getGameLayer()->getWorld()->DestroyBody(_body);
        _body = nullptr;
    }
    // Like the real sprite: the body goes while its layer still exists.
    void cleanup() override {
        Character::cleanup();
        destroyBody();
    }
    void syncCombatBody() override { ++syncs; }
    b2Body* body() const { return _body; }

    int syncs = 0;
    static inline int alive = 0;

private:
    b2Body* _body = nullptr;
};

// A fighter that acts in its side's turns: one hit per affordable action on
// a living opponent drawn from the random source.
class FixtureBrain : public Brain {
public:
    static FixtureBrain* create() { return engine::createAndInit<FixtureBrain>(); }

    bool tick(float) override {
        ++ticks;
        if (_dying > 0) {
            if (--_dying == 0) {
                if (auto* character = dynamic_cast<FixtureCharacter*>(getCharacter())) character->destroyBody();
                world->destroyBrain(this);
            }
            return false;
        }
        if (!attacks || !getIsAlive()) return true;
        const int ownTurn = getIsMirror() ? TURN_STATE_MIRROR : TURN_STATE_NORMAL;
        if (world->getCurrentTurnState() != ownTurn || !isActionPointEnough()) return true;
        std::vector<Brain*> targets;
        for (Brain* other : world->getBrainList())
            if (other->getIsMirror() != getIsMirror() && other->getIsAlive()) targets.push_back(other);
        if (targets.empty()) return true;
        world->useActionPoint(cost, getIsMirror());
        Brain* target =
            targets[static_cast<std::size_t>(RandomSource::getInstance()->nextInt(static_cast<int>(targets.size())))];
        CombatInfo hit;
        hit.host = getIsMirror() ? 2 : 0;
        hit.attackerId = getBrainID();
        hit.Damage = damage;
        if (journal)
            journal->push_back("hit " + std::to_string(getBrainID()) + ">" + std::to_string(target->getBrainID()));
        target->receieveCombatInfo(hit);
        return true;
    }
    void receieveCombatInfo(CombatInfo& hit) override {
        received.push_back(hit.Damage);
        if (!getIsAlive()) return;
        Brain::receieveCombatInfo(hit);
        if (getCurrentLifePoint() > 0.0f) return;
        // Dead at once, so no other fighter picks it in this frame.
        setIsAlive(false);
        setCurrentBrainState(BRAIN_STATE_DEAD_RISE);
        world->setupActionPoint(getIsMirror());
        _dying = deathFrames;
    }
    int getActionPointProvide() override { return provide; }
    float getActionPointRecover() override { return recover; }
    int getActionPointCost() override { return cost; }
    bool isActionPointEnough() override {
        return !world->isWinLose() && world->getActionPoint(getIsMirror()) >= static_cast<float>(cost);
    }
    void buffTurnEnd() override { buffCalls.push_back("turn end"); }
    void buffOtherTurnEnd() override { buffCalls.push_back("other turn end"); }
    void setOnGround() override {
        Brain::setOnGround();
        grounded = true;
    }
    void setOffGround() override {
        Brain::setOffGround();
        grounded = false;
    }

    GameLayer* world = nullptr;
    std::vector<std::string>* journal = nullptr;
    int provide = 60;
    float recover = 12.0f;
    int cost = 20;
    int damage = 400;
    int deathFrames = 10;
    bool attacks = true;
    bool grounded = false;
    int ticks = 0;
    std::vector<int> received;
    std::vector<std::string> buffCalls;

private:
    int _dying = 0;
};

// A battle world whose two group set-ups place fixture fighters.
class TestWorld : public GameLayer {
public:
    static TestWorld* create() { return engine::createAndInit<TestWorld>(); }

    void setupPlayerGroup() override {
        if (playerGroup) playerGroup(this);
    }
    void setupAIGroup() override {
        if (aiGroup) aiGroup(this);
    }

    // A living fighter at (x, floor) with a body, registered in spawn order.
    FixtureBrain* spawn(bool isMirror, int position, float x, float life = 1000.0f) {
        FixtureCharacter* character = FixtureCharacter::create();
        character->setBodyOffsetX(0);
        character->setBodyOffsetY(28);
        addChild(character, position);
        character->makeBody(this, engine::Vec2(x, getFloorHeight() + 1.0f), isMirror);
        FixtureBrain* brain = FixtureBrain::create();
        brain->world = this;
        brain->journal = journal;
        brain->setCharacter(character);
        character->setBrain(brain);
        brain->setBrainID(_nextID++);
        brain->setPositionID(position);
        brain->setIsMirror(isMirror);
        brain->setIsAlive(true);
        brain->setCurrentBrainState(BRAIN_STATE_IDLE);
        CharacterAttribute attribute;
        attribute.Life = life;
        attribute.LifeRate = 1.0f;
        // As the base too, so the start of the battle rebuilds the same.
        brain->setBaseAttribute(attribute);
        brain->setBuffedAttribute(attribute);
        brain->setCurrentLifePoint(life);
        registerBrain(brain);
        return brain;
    }

    using GameLayer::registerBehaviour;
    using GameLayer::registerBrain;
    using GameLayer::registerLeaderSkill;

    std::function<void(TestWorld*)> playerGroup;
    std::function<void(TestWorld*)> aiGroup;
    std::vector<std::string>* journal = nullptr;
    int resets = 0;

    void resetGame() override { ++resets; }

private:
    int _nextID = 0;
};

inline std::string battleLayoutDir() { return std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/"; }

struct BattleUi {
    const char* name;
    engine::Size frame;
    engine::Size design;
    int platform;
};

inline const BattleUi kIphone5{"iphone5", {1136, 640}, {568, 320}, engine::kTargetPlatformPhone};
inline const BattleUi kIphone4{"iphone4", {960, 640}, {480, 320}, engine::kTargetPlatformPhone};
inline const BattleUi kIpad{"ipad", {1024, 768}, {512, 384}, engine::kTargetPlatformTablet};

class BattleTest : public ::testing::Test {
protected:
    explicit BattleTest(const BattleUi& ui = kIphone5)
        : app(engine::HeadlessDirector::Options{ui.frame, ui.design, ui.platform, "battle"}), _ui(ui) {}

    void SetUp() override {
        TransportSettings settings;
        settings.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        const engine::Size frame = _ui.frame;
        DataManager::getInstance()->setFrameSizeSource([frame] { return frame; });

        char pattern[] = "/tmp/battle_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        files().setSearchPaths({_dir, battleLayoutDir(), std::string(GAME_BINARY_DIR) + "/data/"});
        AccountManager::sharedAccountManager()->resetState();
        DataManager::getInstance()->resetDefaultConfigFiles();
        DataManager::getInstance()->loadGlobalParameter(0);

        LayoutManager::getInstance()->registerNodeLoader();
        BattleModule::registerLoaders();
        engine::SpriteFrameCache::getInstance()->setSheetLoader(
            [](const std::string& path) { return engine::PlistReader::readMapFromFile(path); });

        scenes = SceneManager::getInstance();
        net = NetManager::getInstance();
        net->setSceneEvents(scenes);
        net->resetNetManager();
        scenes->setNowScene(nullptr);
        RandomSource::getInstance()->reset();
        GameModeRecords::destroyForTest();
    }

    void TearDown() override {
        scenes->setNowScene(nullptr);
        scenes->setBattleSceneFactory({});
        scenes->setResultSceneFactory({});
        scenes->setHubSceneFactory({});
        net->resetNetManager();
        RandomSource::getInstance()->reset();
        GameModeRecords::destroyForTest();
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    const std::string& dir() const { return _dir; }
    // A table as the data set ships it: enciphered, found first on the path.
    void writeTable(const std::string& name, const engine::Variant& root) const {
        ASSERT_TRUE(
            files().writeStringToFile(engine::DataCipher::encipher(engine::PlistWriter::toXml(root)), _dir + name));
    }
    void writeLayout(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(files().writeStringToFile(text, _dir + name));
    }
    zq_sockets& transport() { return zq_sockets::singleton(); }

    // A plain running scene, current for the scene switch, holding the world.
    TestWorld* runWorld() {
        engine::Scene* scene = engine::Scene::create();
        scenes->changeScene(scene);
        app.step();
        TestWorld* world = TestWorld::create();
        scene->addChild(world);
        return world;
    }
    // Steps until the world runs its per-frame update; false after a limit.
    bool stepUntilRunning(GameLayer* world, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (world->getScheduler()->isUpdateScheduled(world)) return true;
            app.step();
        }
        return world->getScheduler()->isUpdateScheduled(world);
    }

    // Gives the facade a game connection; requests are parked (no login).
    void connect() {
        net->setSocketIp("127.0.0.1");
        net->setSocketPort("1");
        net->connectSocket();
        ASSERT_GE(net->getSocketId(), 1);
    }
    void queueReply(_MsgEnum id, const std::string& body, uint32_t seqno = 100) {
        message reply;
        reply.client_encode(body, id);
        reply.set_seqno(seqno);
        transport().add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
    }
    // The bodies of the parked requests with that id, in order.
    std::vector<std::string> parkedBodies(_MsgEnum id) {
        std::vector<std::string> bodies;
        message parked;
        while (transport().get_msg_of_send_error(parked))
            if (parked.get_id() == static_cast<uint32_t>(id)) bodies.push_back(parked.body_text());
        return bodies;
    }

    engine::HeadlessDirector app;
    SceneManager* scenes = nullptr;
    NetManager* net = nullptr;
    TutorialRecorder tutorial;

private:
    BattleUi _ui;
    std::string _dir;
};
