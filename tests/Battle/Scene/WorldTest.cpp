/*
 * Checks how the battle world advances by one frame and when its registries of zones, bullets,
 * effects, loot and fighters change. Tests register objects that count their ticks, run world
 * updates through frame(), and compare tick counts, registry sizes and parents. An object that
 * leaves keeps its registry entry until a later update, whereas one that joins during a frame is
 * ticked in the same pass if it is a zone and from the next frame if it is a bullet. Physics has
 * to be set up before a world is updated.
 */
#include "Battle/Effects/Bullet.h"
#include "Battle/Effects/DamageZone.h"
#include "Battle/Scene/LootItem.h"
#include "Battle/Scene/WorldVfx.h"
#include "BattleFixture.h"

namespace {

// A zone that counts its ticks and runs a reaction in each.
class ScriptedZone : public DamageZone {
public:
    static ScriptedZone* create() { return engine::createAndInit<ScriptedZone>(); }
    // Replaces the zone's own work. The count goes up before the reaction runs, so a reaction sees
    // 1 on the first tick and can use that to act once.
    void tick(float) override {
        ++ticks;
        if (onTick) onTick(this);
    }
    int ticks = 0;
    std::function<void(ScriptedZone*)> onTick;
};

// Counts in place of the bullet's own tick, so only the test decides when the bullet leaves the
// world.
class CountingBullet : public Bullet {
public:
    static CountingBullet* create() { return engine::createAndInit<CountingBullet>(); }
    void tick(float) override { ++ticks; }
    int ticks = 0;
};

class WorldTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        world = runWorld();
        // Covers only the world fetched here; a test that asks for another one has to call this
        // again itself, as the win and lose test does.
        world->initPhysics();
    }
    void frame(float dt = engine::HeadlessDirector::kFrameTime) { world->update(dt); }

    TestWorld* world = nullptr;
};

TEST_F(WorldTest, ALongFrameAdvancesTheWorldBySixtiethOfASecondOnly) {
    // Without gravity and at a speed of 1 per second, the body's x equals the seconds that physics
    // has simulated.
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = 0.0f;
    def.linearVelocity.Set(1.0f, 0.0f);
    b2Body* body = world->generateRectCollision(def, 4, 4, COLLISION_BULLET_TO_MIRROR, 0, true);
    FixtureBrain* fighter = nullptr;
    // The setup calls below run these callbacks, so the fighter pointer is null until
    // setupPlayerGroup has returned.
    world->playerGroup = [&](TestWorld* w) { fighter = w->spawn(false, 0, 150); };
    world->aiGroup = [](TestWorld* w) { w->spawn(true, 0, 400); };
    world->setupPlayerGroup();
    world->setupAIGroup();
    fighter->recover = 12.0f;
    world->setupActionPoint(false);

    // The 0.1 s are cut to 1/60 s for both physics and action points. The next frame of 0.005 s is
    // under the limit and adds in full, which brings x to about 0.0217.
    frame(0.1f);
    EXPECT_NEAR(body->GetPosition().x, 1.0f / 60.0f, 1e-6);
    EXPECT_NEAR(world->getActionPoint(false), 0.2f, 1e-5) << "12 AP per second for 1/60 s";
    frame(0.005f);
    EXPECT_NEAR(body->GetPosition().x, 1.0f / 60.0f + 0.005f, 1e-6) << "a short frame keeps its length";
}

TEST_F(WorldTest, AnObjectThatUnregistersItselfStaysUntilTheNextFrameStarts) {
    ScriptedZone* leaving = ScriptedZone::create();
    ScriptedZone* watcher = ScriptedZone::create();
    std::vector<std::size_t> seen;
    leaving->onTick = [&](ScriptedZone* self) { world->unregisterDamageZone(self); };
    // The watcher is registered second and so ticks after the leaving zone. It counts 2 in the
    // first frame, although the other has already unregistered, and 1 in the second.
    watcher->onTick = [&](ScriptedZone*) { seen.push_back(world->getDamageZoneCount()); };
    world->registerDamageZone(leaving);
    world->registerDamageZone(watcher);
    frame();
    EXPECT_EQ(world->getDamageZoneCount(), 2u);
    frame();
    EXPECT_EQ(seen, std::vector<std::size_t>({2, 1}));
    EXPECT_EQ(leaving->ticks, 1);
    // What remains is the reference from its creation; those taken by registering are gone.
    EXPECT_EQ(leaving->getReferenceCount(), 1u) << "the registry and the list let it go";
    leaving->retain();
    leaving->release();
}

TEST_F(WorldTest, ABulletRegisteredDuringAFrameIsTickedFromTheNextOne) {
    CountingBullet* bullet = CountingBullet::create();
    ScriptedZone* spawner = ScriptedZone::create();
    spawner->onTick = [&](ScriptedZone* self) {
        // The check on the first tick keeps the spawner from registering the same bullet again in
        // the second frame.
        if (self->ticks == 1) world->registerBullet(bullet);
    };
    world->registerDamageZone(spawner);
    frame();
    EXPECT_EQ(bullet->ticks, 0);
    // A new bullet waits in a list of its own, without ticks or a parent, until the next frame
    // moves it into the registry and onto the layer.
    EXPECT_EQ(world->getWaitingBulletCount(), 1u);
    EXPECT_EQ(bullet->getParent(), nullptr);
    frame();
    EXPECT_EQ(bullet->ticks, 1);
    EXPECT_EQ(world->getBulletCount(), 1u);
    EXPECT_EQ(bullet->getParent(), world);
    EXPECT_EQ(bullet->getLocalZOrder(), GameLayer::kBulletZ);

    // Called between frames: the layer drops the bullet inside the call, while the registry entry
    // lasts until the following frame, which does not tick it again.
    world->unregisterBullet(bullet);
    EXPECT_EQ(bullet->getParent(), nullptr) << "off the layer at once";
    EXPECT_EQ(world->getBulletCount(), 1u) << "in the registry to the frame's end";
    frame();
    EXPECT_EQ(world->getBulletCount(), 0u);
    EXPECT_EQ(bullet->ticks, 1);
}

TEST_F(WorldTest, ARegistryGrowingDuringItsPassIsWalkedToItsNewEnd) {
    std::vector<ScriptedZone*> born;
    // The parent adds 40 zones while the registry is being walked. An iterator kept across its
    // tick would dangle once the storage moves, and a loop bound read beforehand would miss the
    // children.
    ScriptedZone* parent = ScriptedZone::create();
    parent->onTick = [&](ScriptedZone* self) {
        if (self->ticks != 1) return;
        // Enough to move the registry's storage.
        for (int i = 0; i < 40; ++i) {
            ScriptedZone* child = ScriptedZone::create();
            born.push_back(child);
            world->registerDamageZone(child);
        }
    };
    world->registerDamageZone(parent);
    frame();
    ASSERT_EQ(born.size(), 40u);
    // One tick each, in the very frame they were registered.
    for (ScriptedZone* child : born) EXPECT_EQ(child->ticks, 1);
}

TEST_F(WorldTest, TheWinAndLoseFlagsFollowWhichSidesAreRegistered) {
    struct Case {
        int normals;
        int mirrors;
        bool win;
        bool lose;
    };
    // The win flag needs a side without mirror fighters, and the lose flag needs mirror fighters
    // but no normal ones. A world with nobody in it therefore counts as won and not as both.
    const Case cases[] = {{0, 0, true, false}, {0, 2, false, true}, {2, 0, true, false}, {1, 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.normals) + " normal, " + std::to_string(c.mirrors) + " mirror");
        // A new world for each case keeps the fighters and flags of the last one out of it.
        TestWorld* fresh = runWorld();
        fresh->initPhysics();
        for (int i = 0; i < c.normals; ++i) fresh->spawn(false, i, 100.0f + 40 * i);
        for (int i = 0; i < c.mirrors; ++i) fresh->spawn(true, i, 400.0f + 40 * i);
        fresh->update(engine::HeadlessDirector::kFrameTime);
        EXPECT_EQ(fresh->getWinFlag(), c.win);
        EXPECT_EQ(fresh->getLoseFlag(), c.lose);
        EXPECT_EQ(fresh->isWinLose(), c.win || c.lose);
    }
}

TEST_F(WorldTest, ADestroyedFighterLeavesTheLayerAtOnceButItsSpriteLivesUntilItLeavesTheRegistry) {
    FixtureBrain* fighter = world->spawn(false, 0, 150);
    world->spawn(true, 0, 400);
    auto* sprite = static_cast<FixtureCharacter*>(fighter->getCharacter());
    // Releases references still pending in the pool, so that the sprite's life depends on the
    // layer and its fighter and the count can fall within frame().
    engine::AutoreleasePool::instance().drain();
    const int spritesBefore = FixtureCharacter::alive;
    world->destroyBrain(fighter);
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_TRUE(world->hasBrain(fighter));
    // Later calls of the same frame still reach a live sprite.
    EXPECT_EQ(world->findBrain(sprite), fighter);
    // Writes to the sprite after the layer has dropped it, which is valid only because the
    // fighter, still registered, keeps it alive.
    sprite->setPosition(1, 2);
    EXPECT_EQ(FixtureCharacter::alive, spritesBefore);
    frame();
    EXPECT_EQ(FixtureCharacter::alive, spritesBefore - 1) << "gone with its fighter";
    EXPECT_EQ(world->getBrainList().size(), 1u);
}

TEST_F(WorldTest, LookupsFindFightersByIdSpriteAndPlaceAndCountTheLiving) {
    // Place 2 is taken on both sides, so the lookup by place has to tell them apart by side.
    FixtureBrain* a = world->spawn(false, 2, 100);
    FixtureBrain* b = world->spawn(true, 2, 400);
    FixtureBrain* c = world->spawn(true, 3, 450);
    // A dead fighter stays registered: the mirror side lists two fighters but counts one alive.
    // Only b is in the air.
    c->setIsAlive(false);
    b->setCurrentBrainState(BRAIN_STATE_FLOAT_RISE);
    EXPECT_EQ(world->findBrainByID(b->getBrainID()), b);
    EXPECT_EQ(world->findBrainByID(99), nullptr);
    EXPECT_EQ(world->findBrain(a->getCharacter()), a);
    EXPECT_EQ(world->findBrain(nullptr), nullptr);
    EXPECT_EQ(world->findBrainByPosID(2, true), b);
    EXPECT_EQ(world->findBrainByPosID(2, false), a);
    EXPECT_EQ(world->findBrainByPosID(4, true), nullptr);
    EXPECT_EQ(world->getSideBrianList(true).size(), 2u) << "dead or alive";
    EXPECT_EQ(world->getSideAirBrianList(true).size(), 1u);
    EXPECT_EQ(world->getBrainAliveCount(true), 1);
    EXPECT_EQ(world->getBrainAliveCount(false), 1);
}

TEST_F(WorldTest, EffectsAndLootTickInTheFrameTheyJoinAndLeaveAtTheNextFrame) {
    struct CountingVfx : WorldVfx {
        void tick(float) override { ++ticks; }
        int ticks = 0;
    };
    struct CountingLoot : LootItem {
        void tick(float) override { ++ticks; }
        int ticks = 0;
    };
    auto* vfx = engine::createAndInit<CountingVfx>();
    auto* loot = engine::createAndInit<CountingLoot>();
    world->registerVFX(vfx);
    world->registerItem(loot);
    // Unlike bullets, effects and loot have no waiting step and are ticked by the first update
    // after they are registered.
    frame();
    EXPECT_EQ(vfx->ticks, 1);
    EXPECT_EQ(loot->ticks, 1);
    // Both entries survive the call and go in the next update, which gives the effect no further
    // tick.
    world->unregisterVFX(vfx);
    world->unregisterItem(loot);
    EXPECT_EQ(world->getVfxCount(), 1u);
    frame();
    EXPECT_EQ(world->getVfxCount(), 0u);
    EXPECT_EQ(world->getItemCount(), 0u);
    EXPECT_EQ(vfx->ticks, 1);
}

}  // namespace
