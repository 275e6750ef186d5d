/*
 * Runs the battle world's Box2D side: the boundary edges, contacts that reach bullets and
 * fighters, sprites placed on their bodies, and bodies built from shape data. The fixture creates
 * a world and its physics before a test starts. Tests then add small sensor bodies and advance the
 * world directly with update, so contacts are found by the step and show up in counters or flags.
 * Positions are given in pixels and divided down to metres on the way into Box2D; the raw
 * SetTransform calls take metres. Boundary checks have their own parameterised fixture, because
 * the UI must be chosen before the world exists.
 */
#include <cmath>
#include <limits>

#include "Battle/Effects/Bullet.h"
#include "Battle/Scene/MyContactListener.h"
#include "BattleFixture.h"

namespace {

// A bullet that counts its explosions and may run a reaction on each.
class CountingBullet : public Bullet {
public:
    static CountingBullet* create() { return engine::createAndInit<CountingBullet>(); }
    // Replaces the bullet's own reaction without calling it, so the bullet stays where it is and
    // the count depends on contacts alone. The count goes up before the callback runs, so a
    // reaction that changes the world is already counted.
    void handleExplode(b2Fixture* other) override {
        ++explosions;
        // Calling an empty std::function throws, and most bullets here have no reaction set.
        if (onExplode) onExplode(other);
    }
    int explosions = 0;
    std::function<void(b2Fixture*)> onExplode;
};

class PhysicsTest : public BattleTest {
protected:
    // The base set-up comes first, and initPhysics needs the world that runWorld returns.
    void SetUp() override {
        BattleTest::SetUp();
        world = runWorld();
        world->initPhysics();
    }

    // A dynamic body of 8 x 8 px at a point, no gravity, owned by a node.
    b2Body* bodyAt(engine::Vec2 pixels, std::uint16_t category, std::uint16_t mask, engine::Node* owner,
                   bool sensor = true) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.gravityScale = 0.0f;
        // SetTransform does not wake a body in Box2D, and contacts between sleeping bodies are not
        // updated. Staying awake lets a test move a body and see the contact end in the next
        // steps.
        def.allowSleep = false;
        def.position.Set(pixels.x / GameLayer::kPixelsPerMetre, pixels.y / GameLayer::kPixelsPerMetre);
        // The two sizes are half extents: 4 gives a side of 8 px. As a sensor, the default, the
        // body reports overlaps but is not pushed out of them.
        b2Body* body = world->generateRectCollision(def, 4, 4, category, mask, sensor);
        GameLayer::setBodyOwner(body, owner);
        return body;
    }
    // The bullet joins the world as a child, and its body carries it as owner. A caller that wants
    // to move the body passes a pointer to receive it; null skips that.
    CountingBullet* bulletAt(engine::Vec2 pixels, b2Body** body = nullptr) {
        CountingBullet* bullet = CountingBullet::create();
        world->addChild(bullet);
        // Box2D lets two fixtures meet only if each one's mask holds the other's category.
        // targetAt passes the same two values the other way round.
        b2Body* made = bodyAt(pixels, COLLISION_BULLET_TO_MIRROR, COLLISION_MIRROR_COMBAT, bullet);
        if (body) *body = made;
        return bullet;
    }
    // The mirror side's combat sensor at a point.
    b2Body* targetAt(engine::Vec2 pixels) {
        return bodyAt(pixels, COLLISION_MIRROR_COMBAT, COLLISION_BULLET_TO_MIRROR, nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->update(engine::HeadlessDirector::kFrameTime);
    }

    TestWorld* world = nullptr;
};

// One UI with the side margin and floor height expected for it, both in pixels.
struct BoundaryCase {
    BattleUi ui;
    float margin;
    float floor;
};

class BoundaryTest : public BattleTest, public ::testing::WithParamInterface<BoundaryCase> {
protected:
    // GetParam is already valid in a fixture's constructor, so the UI reaches BattleTest before
    // SetUp runs.
    BoundaryTest() : BattleTest(GetParam().ui) {}
};

TEST_P(BoundaryTest, WallsStandByUiClassTheFloorByPlatformAndTheCeilingAboveTheWindow) {
    const BoundaryCase& c = GetParam();
    TestWorld* world = runWorld();
    world->initPhysics();
    const float w = c.ui.design.width;
    const float h = c.ui.design.height;
    EXPECT_EQ(world->getFloorHeight(), c.floor);
    EXPECT_EQ(world->getSideMargin(), c.margin);

    // The body list may also hold moving bodies, so the first static one is taken as the boundary.
    b2Body* boundary = world->getWorld()->GetBodyList();
    while (boundary && boundary->GetType() != b2_staticBody) boundary = boundary->GetNext();
    ASSERT_NE(boundary, nullptr);
    int floors = 0, walls = 0, ceilings = 0;
    for (b2Fixture* f = boundary->GetFixtureList(); f; f = f->GetNext()) {
        auto* edge = static_cast<b2EdgeShape*>(f->GetShape());
        const b2Vec2 a = GameLayer::kPixelsPerMetre * edge->m_vertex1;
        const b2Vec2 b = GameLayer::kPixelsPerMetre * edge->m_vertex2;
        // Both 0.2 and 0.01 are Box2D's defaults, for fixture friction and for the skin radius of
        // an edge.
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.2f);
        EXPECT_FLOAT_EQ(edge->m_radius, 0.01f);
        const b2Filter filter = f->GetFilterData();
        // The floor is picked out by category first, because it is level too and would otherwise
        // be counted as a ceiling by the next test.
        if (filter.categoryBits == COLLISION_FLOOR) {
            ++floors;
            EXPECT_EQ(filter.maskBits, 0x01D4);
            EXPECT_NEAR(a.x, 0, 1e-3);
            // The floor runs the whole window width, while the ceiling below stops at the margins.
            EXPECT_NEAR(b.x, w, 1e-3);
            EXPECT_NEAR(a.y, c.floor, 1e-3);
        } else if (std::fabs(a.y - b.y) < 1e-3) {
            ++ceilings;
            EXPECT_EQ(filter.maskBits, 0x3014);
            EXPECT_NEAR(a.y, h + 40, 1e-3);
            EXPECT_NEAR(a.x, c.margin, 1e-3);
            EXPECT_NEAR(b.x, w - c.margin, 1e-3);
        } else {
            ++walls;
            EXPECT_EQ(filter.categoryBits, COLLISION_WALL);
            // Either side is accepted, and taking min and max of y lets a wall's edge run up or
            // down.
            EXPECT_TRUE(std::fabs(a.x - c.margin) < 1e-3 || std::fabs(a.x - (w - c.margin)) < 1e-3) << a.x;
            EXPECT_NEAR(std::min(a.y, b.y), c.floor, 1e-3);
            EXPECT_NEAR(std::max(a.y, b.y), h + 40, 1e-3);
        }
    }
    EXPECT_EQ(floors, 1);
    EXPECT_EQ(walls, 2);
    EXPECT_EQ(ceilings, 1);
    EXPECT_EQ(world->getWorld()->GetGravity().y, -10.0f);
}

INSTANTIATE_TEST_SUITE_P(UiClasses, BoundaryTest,
                         ::testing::Values(BoundaryCase{kIphone5, 44, 103}, BoundaryCase{kIphone4, 0, 103},
                                           BoundaryCase{kIpad, 16, 136}),
                         [](const auto& info) { return std::string(info.param.ui.name); });

TEST_F(PhysicsTest, ABulletRestingOnItsTargetExplodesOnceAndAgainOnlyAfterTheContactRenews) {
    b2Body* bulletBody = nullptr;
    // Boxes of 8 px with centres 2 px apart overlap by 6 px. Nothing moves them, so the contact
    // lasts through all ten frames and must still give one explosion.
    CountingBullet* bullet = bulletAt({200, 200}, &bulletBody);
    targetAt({202, 200});
    frames(10);
    EXPECT_EQ(bullet->explosions, 1);

    // The jump alone does not end the contact; the world has to step before the listener hears of
    // it.
    bulletBody->SetTransform(b2Vec2(400 / 32.0f, 250 / 32.0f), 0);
    frames(2);
    EXPECT_TRUE(world->getContactListener()->getContacts().empty()) << "the contact ended";
    bulletBody->SetTransform(b2Vec2(200 / 32.0f, 200 / 32.0f), 0);
    frames(5);
    EXPECT_EQ(bullet->explosions, 2) << "a renewed contact is a new one";
}

TEST_F(PhysicsTest, AFighterOnTheFloorIsGroundedEveryFrameAndNotOnceItLeaves) {
    world->playerGroup = [](TestWorld* w) { w->spawn(false, 0, 150); };
    world->setupPlayerGroup();
    auto* brain = static_cast<FixtureBrain*>(world->getBrainList().at(0));
    // Gives the fighter time to settle before the flag is checked frame by frame.
    frames(30);
    for (int i = 0; i < 20; ++i) {
        frames(1);
        EXPECT_TRUE(brain->grounded) << "frame " << i;
    }
    b2Body* body = static_cast<FixtureCharacter*>(brain->getCharacter())->body();
    // Without gravity the fighter hangs at the new height and does not drop back onto the floor
    // during the two frames.
    body->SetGravityScale(0);
    body->SetTransform(b2Vec2(150 / 32.0f, 250 / 32.0f), 0);
    frames(2);
    EXPECT_FALSE(brain->grounded);
}

TEST_F(PhysicsTest, ABodyDestroyedDuringTheDispatchEndsItsOtherContactsUnhandled) {
    // The target spans 296 to 304 px. The bullets span 294 to 302 and 298 to 306, so both touch it
    // in the same step.
    b2Body* target = targetAt({300, 200});
    CountingBullet* first = bulletAt({298, 200});
    CountingBullet* second = bulletAt({302, 200});
    bool destroyed = false;
    // Either bullet may be handled first, so both get this reaction. The flag keeps a second call
    // from destroying a body that is already gone. DestroyBody is not allowed inside a Box2D step,
    // so the handler has to run after it.
    auto destroyTarget = [&](b2Fixture*) {
        if (destroyed) return;
        destroyed = true;
        world->getWorld()->DestroyBody(target);
    };
    first->onExplode = destroyTarget;
    second->onExplode = destroyTarget;
    frames(3);
    EXPECT_EQ(first->explosions + second->explosions, 1) << "the second contact ended mid-walk";
    EXPECT_TRUE(world->getContactListener()->getContacts().empty());
}

TEST_F(PhysicsTest, SpritesFollowTheirBodiesAndBulletsSnapToWholePixels) {
    FixtureCharacter* character = FixtureCharacter::create();
    character->setBodyOffsetX(10);
    character->setBodyOffsetY(20);
    world->addChild(character);
    // A mask of 0 keeps the fighter's body from colliding with anything.
    b2Body* fighterBody = bodyAt({0, 0}, COLLISION_NORMAL_BODY, 0, character, false);
    fighterBody->SetTransform(b2Vec2(3, 4), 0.5f);

    CountingBullet* bullet = bulletAt({0, 0});
    bullet->setBodyOffsetX(0.3f);
    bullet->setBodyOffsetY(-0.4f);
    b2Body* bulletBody = nullptr;
    for (b2Body* b = world->getWorld()->GetBodyList(); b; b = b->GetNext())
        if (GameLayer::bodyOwner(b) == bullet) bulletBody = b;
    ASSERT_NE(bulletBody, nullptr);
    bulletBody->SetTransform(b2Vec2(2.0f, 1.0f), -0.25f);

    world->placeSpritesOnBodies();
    // Position is metres times 32 less the offset: 3 * 32 - 10 = 86 and 4 * 32 - 20 = 108. A
    // fighter keeps fractions, unlike a bullet.
    EXPECT_NEAR(character->getPositionX(), 86.0f, 1e-4);
    EXPECT_NEAR(character->getPositionY(), 108.0f, 1e-4);
    // Box2D turns anticlockwise in radians, the node clockwise in degrees, so 0.5 becomes -28.648.
    EXPECT_NEAR(character->getRotation(), -28.648f, 1e-3);
    EXPECT_EQ(character->syncs, 1);
    EXPECT_EQ(bullet->getPositionX(), 64.0f) << "63.7 rounds to 64";
    EXPECT_EQ(bullet->getPositionY(), 32.0f) << "32.4 rounds to 32";
    EXPECT_NEAR(bullet->getRotation(), 14.324f, 1e-3);
}

TEST_F(PhysicsTest, ShapesAreMadeFromTheirPointsTextsOrRefusedWithALogLine) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    struct Case {
        const char* points;
        bool polygon;
        int vertices;  // 0: no body
    };
    // Points are pixel pairs split by spaces. A polygon needs at least three that are not in one
    // line and at most eight, Box2D's limit; a polyline needs two that differ. A malformed pair
    // refuses the whole text.
    const Case cases[] = {
        {"0,0 32,0 32,32", true, 3},
        {"0,0 32,0 32,32 16,48 0,32 -8,16 -8,8 -4,2", true, 8},
        {"0,0 32,0", true, 0},
        {"0,0 32,0 32,32 16,48 0,32 -8,16 -8,8 -4,2 -2,1", true, 0},
        {"0,0 16,0 32,0", true, 0},
        {"0,0 32;0 32,32", true, 0},
        {"", true, 0},
        {"0,0 32,8 64,0", false, 3},
        {"0,0", false, 0},
        {"0,0 0,0", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        b2Body* body = c.polygon ? world->generatePolygonCollision(def, c.points, COLLISION_ZONE_TO_MIRROR, 0, true)
                                 : world->generatePolyLineCollision(def, c.points, COLLISION_ZONE_TO_MIRROR, 0, true);
        if (c.vertices == 0) {
            EXPECT_EQ(body, nullptr);
            continue;
        }
        ASSERT_NE(body, nullptr);
        b2Fixture* fixture = body->GetFixtureList();
        EXPECT_TRUE(fixture->IsSensor());
        EXPECT_EQ(fixture->GetFilterData().categoryBits, COLLISION_ZONE_TO_MIRROR);
        EXPECT_EQ(fixture->GetFriction(), 0.0f);
        if (c.polygon) {
            // Box2D builds the convex hull of the points, so a full count shows that none was
            // dropped.
            EXPECT_EQ(static_cast<b2PolygonShape*>(fixture->GetShape())->m_count, c.vertices);
        } else {
            auto* chain = static_cast<b2ChainShape*>(fixture->GetShape());
            EXPECT_EQ(chain->m_count, c.vertices);
            // In metres the points are x = 0, 1 and 2. Mirroring the second point about the first
            // gives -1, and the middle one about the last gives 3.
            EXPECT_NEAR(chain->m_prevVertex.x, -1.0f, 1e-5) << "the ghost continues the first segment";
            EXPECT_NEAR(chain->m_nextVertex.x, 3.0f, 1e-5);
        }
    }
    EXPECT_TRUE(app.log().contains("makes no body"));
    b2Body* box = world->generateRectCollision(def, 16, 8, COLLISION_NORMAL_BODY, 3, false);
    ASSERT_NE(box, nullptr);
    const b2AABB bounds = box->GetFixtureList()->GetAABB(0);
    // A half width of 16 px is 0.5 m, so the box is 1 m wide, plus Box2D's polygon radius on both
    // sides.
    EXPECT_NEAR(bounds.upperBound.x - bounds.lowerBound.x, 1.0f + 2 * b2_polygonRadius, 1e-4) << "a box of 2w";
    b2Body* circle = world->generateEllipseCollision(def, 16, COLLISION_NORMAL_BODY, 3, false);
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->GetFixtureList()->GetShape()->m_radius, 0.5f);
}

// Offsets and scales from a broken row can make any of these infinite or
// not a number; Box2D would assert on them.
TEST_F(PhysicsTest, AShapeOrPlaceThatIsNotFiniteMakesNoBodyAndALogLine) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float x, angle, w, r;
    };
    // A row spoils either the place, the angle or the size and leaves the others finite, so the
    // refusal can come only from that value.
    const Case cases[] = {
        {"infinite place", inf, 0.0f, 4.0f, 4.0f},
        {"place not a number", nan, 0.0f, 4.0f, 4.0f},
        {"angle not a number", 1.0f, nan, 4.0f, 4.0f},
        {"infinite size", 1.0f, 0.0f, inf, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null result is not enough: the count shows that no half-made body stays behind in the
        // world.
        const int before = world->getWorld()->GetBodyCount();
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(c.x, 1.0f);
        def.angle = c.angle;
        EXPECT_EQ(world->generateRectCollision(def, c.w, 4.0f, COLLISION_NORMAL_BODY, 3, false), nullptr);
        EXPECT_EQ(world->generateEllipseCollision(def, c.r, COLLISION_NORMAL_BODY, 3, false), nullptr);
        EXPECT_EQ(world->getWorld()->GetBodyCount(), before);
    }
    EXPECT_TRUE(app.log().contains("makes no body"));
}

TEST_F(PhysicsTest, CollisionShapesAreFoundByNameInTheGameObjectGroup) {
    for (int i = 0; i < 2; ++i) app.step();
    // Loading step 1 reads the map.
    TestWorld* loaded = runWorld();
    for (int i = 0; i < 3; ++i) app.step();
    const engine::VariantMap body = loaded->getCollisionDesc("Fighter_Body_L");
    EXPECT_EQ(engine::lookup(body, "type").asString(), "Collision_Rect");
    EXPECT_EQ(engine::lookup(body, "width").asString(), "40");
    EXPECT_TRUE(loaded->getCollisionDesc("Fighter_Body_X").empty());
    const engine::VariantMap zone = loaded->getCollisionDesc("Zone_Slash_R");
    // Checked first because an empty point text makes no body, which would hide the reason for a
    // failure below.
    ASSERT_FALSE(engine::lookup(zone, "polygonPoints").asString().empty());
    b2BodyDef def;
    EXPECT_NE(loaded->generatePolygonCollision(def, engine::lookup(zone, "polygonPoints").asString(),
                                               COLLISION_ZONE_TO_MIRROR, 0, true),
              nullptr);
}

}  // namespace
