/*
 * Checks the Box2D bodies behind a fighter sprite: where they are made, their shapes and filters,
 * how they move and stop, and when they are destroyed. Set-up reads offsets and collision names
 * from the row, looks the shapes up in the layer's table and makes a physics body, a combat sensor
 * and, for a warrior, a detect sensor. Pixels divided by 32 give Box2D metres. The physics body
 * leads: after a world step the sprite is placed from it, and syncCombatBody carries the sensors
 * along. Bodies belong to the layer's world, so the layer must be given before set-up, and
 * clean-up must let them go while that world exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "Battle/Units/CharacterBodyFixture.h"

namespace {

void expectNear(const b2Vec2& actual, const b2Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

// SetAsBox stores the corners counter-clockwise from the lower left, so for a box centred on its
// body vertex 2 is the upper right corner, which equals the half extents. The cast is valid only
// for a polygon fixture.
b2Vec2 boxHalfExtents(b2Body* body) {
    auto* box = static_cast<b2PolygonShape*>(body->GetFixtureList()->GetShape());
    return b2Vec2(box->m_vertices[2].x, box->m_vertices[2].y);
}

}  // namespace

using CharacterBodyTest = CharacterBodyFixture;

TEST_F(CharacterBodyTest, TheBodyCentreLandsOnTheSpawnPointAndTheSpriteMovesBackByTheScaledOffset) {
    struct Case {
        bool isMirror;
        engine::Vec2 sprite;
        engine::Vec2 combatCentre;
    };
    // With scale 1.5 the body offset (10, 20) becomes (15, 30) and the combat offset (4, 8)
    // becomes (6, 12). From spawn point (100, 50) the sprite goes to (85, 20) and the combat
    // centre to (91, 32). Mirroring flips only the x offsets: 100 + 15 = 115 and 115 - 6 = 109.
    for (const Case& c : {Case{false, {85, 20}, {91, 32}}, Case{true, {115, 20}, {109, 32}}}) {
        SCOPED_TRACE(c.isMirror);
        VariantMap row = bodyRow();
        row["CharacterScale"] = 1.5f;
        // Only the shapes of the fighter's own side exist.
        const char* otherSide = c.isMirror ? "_L" : "_R";
        // The normal side reads the shapes ending in _L and the mirror side those ending in _R.
        // With the other pair gone, a lookup on the wrong side gives no body and fails below.
        layer->shapes.erase(std::string("Bear_Body") + otherSide);
        layer->shapes.erase(std::string("Bear_Combat") + otherSide);

        Character* fighter = makeFighter(row, {100, 50}, c.isMirror);
        EXPECT_EQ(fighter->getPosition(), c.sprite);
        EXPECT_EQ(fighter->getBodyOffset(), engine::Vec2(c.isMirror ? -15 : 15, 30));
        EXPECT_EQ(fighter->getBodyPoint(), engine::Vec2(100, 50));
        ASSERT_NE(fighter->getBody(), nullptr);
        // The spawn point in metres: 100 / 32 = 3.125 and 50 / 32 = 1.5625.
        expectNear(fighter->getBody()->GetPosition(), b2Vec2(3.125f, 1.5625f));
        ASSERT_NE(fighter->getCombatBody(), nullptr);
        expectNear(fighter->getCombatBody()->GetPosition(), metres(c.combatCentre.x, c.combatCentre.y));
        EXPECT_EQ(fighter->getCombatBodyPoint(), c.combatCentre);
        EXPECT_EQ(fighter->getCharacterHost(), c.isMirror ? 2 : 0);
    }
}

// Adding back an offset of 1e30 loses the spawn point, so such a body would
// start outside the world and never land.
TEST_F(CharacterBodyTest, AnOffsetBeyondTheLargestOrNotANumberIsReadAsZeroAndTheBodiesStartAtTheSpawnPoint) {
    // The limit applies to the value as it is used: body and combat offsets are tested after
    // scaling, the detect offset as the row gives it. At scale 2 a row value equal to the limit
    // doubles past it and the body offset becomes 0, while the detect offset is kept.
    const float largest = Character::kLargestOffset;
    struct Case {
        const char* name;
        float rowOffset;  // every offset of the row; the sprite's scale is 2
        float bodyOffset;
        float detectOffset;
        bool logged;
    };
    const Case cases[] = {
        {"scaled to exactly the largest", largest / 2, largest, largest / 2, false},
        {"at the largest, unscaled detect", largest, 0, largest, true},
        {"just beyond once scaled", largest / 2 + 0.5f, 0, largest / 2 + 0.5f, true},
        {"negative at the largest", -largest / 2, -largest, -largest / 2, false},
        {"far beyond", -1e30f, 0, 0, true},
        {"not a number", std::nanf(""), 0, 0, true},
        {"infinite", std::numeric_limits<float>::infinity(), 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each case, since a line from an earlier one would make the logged
        // check true.
        app.log().clear();
        VariantMap row = warriorRow();
        row["CharacterScale"] = 2.0f;
        for (const char* key : {"BodyOffsetForward", "BodyOffsetUp", "CombatOffsetForward", "CombatOffsetUp",
                                "DetectOffsetForward", "DetectOffsetUp"})
            row[key] = c.rowOffset;
        CharacterWarrior* warrior = makeFighter<CharacterWarrior>(row, {300, 200}, false);
        EXPECT_EQ(warrior->getBodyOffset(), engine::Vec2(c.bodyOffset, c.bodyOffset));
        EXPECT_EQ(warrior->getCombatOffset(), engine::Vec2(c.bodyOffset, c.bodyOffset));
        EXPECT_EQ(warrior->getDetectOffset(), engine::Vec2(c.detectOffset, c.detectOffset));
        ASSERT_NE(warrior->getBody(), nullptr);
        // The sprite is moved back by the same offset that is added for the body, so the body
        // centre is on the spawn point whether the offset was kept or read as 0.
        expectNear(warrior->getBody()->GetPosition(), metres(300, 200));
        EXPECT_EQ(app.log().contains("px; read as 0"), c.logged);
    }
}

TEST_F(CharacterBodyTest, EachBodyTakesTheFiltersOfItsSide) {
    struct Case {
        bool isMirror;
        std::function<b2Body*(CharacterWarrior*)> body;
        const char* name;
        uint16 category;
        uint16 mask;
        bool sensor;
        bool allowSleep;
    };
    const auto physics = [](CharacterWarrior* w) { return w->getBody(); };
    const auto combat = [](CharacterWarrior* w) { return w->getCombatBody(); };
    const auto detect = [](CharacterWarrior* w) { return w->getDetectBody(); };
    // Without a shared group, Box2D lets two fixtures meet only if each mask holds the other's
    // category. The normal detect sensor (0x1000, mask 0x0022) meets the mirror combat body
    // (0x0020, mask 0x1B40) because both tests succeed. Physics bodies, 0x0004 and 0x0010, are in
    // neither physics mask, so fighters pass through one another. A change to one number needs its
    // counterpart changed too.
    const std::vector<Case> cases{
        {false, physics, "physics", 0x0004, 0x0003, false, false},
        {true, physics, "physics", 0x0010, 0x0003, false, false},
        {false, combat, "combat", 0x0008, 0x2D80, true, true},
        {true, combat, "combat", 0x0020, 0x1B40, true, true},
        {false, detect, "detect", 0x1000, 0x0022, true, false},
        {true, detect, "detect", 0x2000, 0x000A, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.isMirror ? " mirror" : " normal"));
        CharacterWarrior* warrior = makeFighter<CharacterWarrior>(warriorRow(), {200, 200}, c.isMirror);
        b2Body* body = c.body(warrior);
        ASSERT_NE(body, nullptr);
        const b2Fixture* fixture = body->GetFixtureList();
        ASSERT_NE(fixture, nullptr);
        // One fixture per body, so the filter read from the head of the list speaks for the whole
        // body.
        EXPECT_EQ(fixture->GetNext(), nullptr);
        EXPECT_EQ(fixture->GetFilterData().categoryBits, c.category);
        EXPECT_EQ(fixture->GetFilterData().maskBits, c.mask);
        EXPECT_EQ(fixture->IsSensor(), c.sensor);
        EXPECT_EQ(body->IsSleepingAllowed(), c.allowSleep);
        EXPECT_EQ(body->GetType(), b2_dynamicBody);
        EXPECT_TRUE(body->IsFixedRotation());
        EXPECT_TRUE(body->IsEnabled());
        EXPECT_FLOAT_EQ(body->GetGravityScale(), 1.0f);
        // The address is stored as a Node pointer and has to be read back as one. Casting to Node
        // first matters, because a base class may lie at another address than the full object.
        EXPECT_EQ(body->GetUserData().pointer, reinterpret_cast<uintptr_t>(static_cast<engine::Node*>(warrior)));
    }
}

TEST_F(CharacterBodyTest, TheShapeFollowsTheTypeOfItsCollisionObject) {
    VariantMap row = bodyRow();
    row["CharacterScale"] = 2.0f;
    Character* boxed = makeFighter(row, {200, 200}, false);
    // Sizes are the map's pixels, not scaled.
    expectNear(boxHalfExtents(boxed->getBody()), metres(20, 30));
    expectNear(boxHalfExtents(boxed->getCombatBody()), metres(15, 25));

    // Replaces the table entry of the same name, so only fighters made from here on get the new
    // shape. The width of an ellipse is its diameter: 40 px gives a radius of 20 / 32 m.
    addShape("Bear_Body", "Collision_Ellipse", 40);
    Character* round = makeFighter(row, {200, 200}, false);
    ASSERT_NE(round->getBody(), nullptr);
    EXPECT_EQ(round->getBody()->GetFixtureList()->GetType(), b2Shape::e_circle);
    EXPECT_FLOAT_EQ(round->getBody()->GetFixtureList()->GetShape()->m_radius, 20 / 32.0f);

    // Points are body-local pixels.
    addShape("Bear_Body", "Collision_Polygon", 0, 0, "-20,-30 20,-30 0,30");
    addShape("Bear_Combat", "Collision_Polyline", 0, 0, "-15,0 0,10 15,0");
    Character* pointed = makeFighter(row, {200, 200}, false);
    ASSERT_NE(pointed->getBody(), nullptr);
    ASSERT_EQ(pointed->getBody()->GetFixtureList()->GetType(), b2Shape::e_polygon);
    auto* triangle = static_cast<b2PolygonShape*>(pointed->getBody()->GetFixtureList()->GetShape());
    EXPECT_EQ(triangle->m_count, 3);
    const b2AABB box = pointed->getBody()->GetFixtureList()->GetAABB(0);
    // The box that Box2D reports includes the polygon's thin skin on every side, hence a tolerance
    // of a whole pixel.
    EXPECT_NEAR((box.upperBound.x - box.lowerBound.x) * 32, 40, 1.0f);
    EXPECT_NEAR((box.upperBound.y - box.lowerBound.y) * 32, 60, 1.0f);
    ASSERT_NE(pointed->getCombatBody(), nullptr);
    EXPECT_EQ(pointed->getCombatBody()->GetFixtureList()->GetType(), b2Shape::e_chain);
    EXPECT_TRUE(pointed->getCombatBody()->GetFixtureList()->IsSensor());
}

TEST_F(CharacterBodyTest, AMissingOrUnknownShapeGivesNoBodyAndOperationsOnItStaySilent) {
    for (const char* missing : {"none", "unknown"}) {
        SCOPED_TRACE(missing);
        VariantMap row = bodyRow();
        if (std::string(missing) == "none") {
            // The name leads to no entry in the shape table, while the other case finds an entry
            // whose type is not known. Both must end in a null body.
            row["BodyCollisionName"] = "Nothing";
        } else {
            // This has to follow bodyRow, which enters a rectangle under the same name and would
            // overwrite the star.
            addShape("Bear_Body", "Collision_Star", 40, 40);
        }
        Character* fighter = makeFighter(row, {200, 200}, false);
        EXPECT_EQ(fighter->getBody(), nullptr);
        ASSERT_NE(fighter->getCombatBody(), nullptr);
        // The combat body is made even when the physics body is not, so the calls below run with
        // one body null and the other present.
        const b2Vec2 combatPlace = fighter->getCombatBody()->GetPosition();

        // Set-up may log the shape problem; only the lines of the calls that follow are to be
        // counted.
        app.log().clear();
        b2Vec2 force(1, 1);
        fighter->setMove(b2Vec2(1, 1));
        fighter->setMoveX(3);
        fighter->applyForce(force);
        fighter->setBodyPos({10, 10});
        fighter->setFreezeGravityScale();
        fighter->setTeleportGravityScale();
        fighter->setNormalGravityScale();
        fighter->syncCombatBody();
        fighter->stopCombatCharacter();
        fighter->stopCharacter();
        fighter->resetCharacter();
        EXPECT_EQ(fighter->getCurrentVelocity(), b2Vec2(0, 0));
        // The combat body stays where it was made.
        expectNear(fighter->getCombatBody()->GetPosition(), combatPlace);
        EXPECT_TRUE(app.log().lines().empty()) << app.log().joined();
    }
}

TEST_F(CharacterBodyTest, SettingUpWithoutABattleLayerMakesNoBodies) {
    Character* fighter = Character::create();
    VariantMap row = bodyRow();
    // No setGameLayer call comes before this, so there is no world to make bodies in. The sprite
    // must still set up, and its velocity reads as zero.
    fighter->setupWithProp(row, 0, false, 0);
    EXPECT_EQ(fighter->getBody(), nullptr);
    EXPECT_EQ(fighter->getCombatBody(), nullptr);
    fighter->syncCombatBody();
    EXPECT_EQ(fighter->getCurrentVelocity(), b2Vec2(0, 0));
}

// Adds bullets and a simple frame loop for tests that depend on contacts. Contacts arise only
// inside a world step, so each change to a body is followed by a step before its contacts are
// checked.
class CharacterContactTest : public CharacterBodyFixture {
protected:
    // A bullet aimed at the normal side, kinematic like the effects, at a
    // point in pixels.
    b2Body* addBullet(engine::Vec2 at, uint16 category = 0x0080, uint16 mask = 0x0008) {
        b2BodyDef def;
        // A kinematic body ignores gravity and stays where it is put, yet still makes contacts
        // with dynamic bodies, which the fighter's bodies are.
        def.type = b2_kinematicBody;
        def.position = metres(at.x, at.y);
        b2Body* body = layer->getWorld()->CreateBody(&def);
        b2PolygonShape box;
        // SetAsBox takes half extents in metres, so this is a square of 64 px. CreateFixture
        // copies the shape, which lets the local one go out of scope.
        box.SetAsBox(1, 1);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.isSensor = true;
        fixture.filter.categoryBits = category;
        fixture.filter.maskBits = mask;
        body->CreateFixture(&fixture);
        return body;
    }

    // A fighter standing on the floor at x 200, with a bullet on its combat body.
    Character* standingFighter() {
        Character* fighter = makeFighter(bodyRow(), {200, 140}, false);
        // The bullet is placed only after the fighter has come to rest; put there earlier, it
        // would mark a spot the fighter may since have left. The step after it makes the contact.
        settle(fighter);
        addBullet(fighter->getCombatBodyPoint());
        stepWorld();
        return fighter;
    }

    void settle(Character* fighter, int steps = 60) {
        for (int i = 0; i < steps; ++i) {
            stepWorld();
            follow(fighter);
        }
    }

    // What the battle world does after each step.
    static void follow(Character* fighter) {
        if (!fighter->getBody()) return;
        const b2Vec2 p = fighter->getBody()->GetPosition();
        fighter->setPosition(p.x * 32 - fighter->getBodyOffsetX(), p.y * 32 - fighter->getBodyOffsetY());
        // The combat body is dynamic, has normal gravity and does not collide with the floor.
        // Unless it is put back after every step, it falls away from the fighter.
        fighter->syncCombatBody();
    }
};

TEST_F(CharacterContactTest, StoppingAFighterEndsItsContactsAndAResetBringsThemBack) {
    Character* fighter = standingFighter();
    EXPECT_TRUE(touches(fighter->getBody(), 0x0001));
    EXPECT_TRUE(touches(fighter->getCombatBody(), 0x0080));

    fighter->stopCharacter();
    stepWorld();
    EXPECT_FALSE(fighter->getBody()->IsEnabled());
    // Disabling a body destroys its contacts in Box2D, so both lists must be empty and not merely
    // hold contacts that no longer touch.
    EXPECT_EQ(fighter->getBody()->GetContactList(), nullptr);
    EXPECT_EQ(fighter->getCombatBody()->GetContactList(), nullptr);

    fighter->resetCharacter();
    // Enabling does not restore the contacts by itself; this step finds the overlaps with the
    // floor and the bullet anew.
    stepWorld();
    EXPECT_TRUE(touches(fighter->getBody(), 0x0001));
    EXPECT_TRUE(touches(fighter->getCombatBody(), 0x0080));
}

TEST_F(CharacterContactTest, AFighterOutOfCombatStandsOnTheFloorUnhittableAndStillDetects) {
    CharacterWarrior* warrior = makeFighter<CharacterWarrior>(warriorRow(), {200, 140}, false);
    settle(warrior);
    addBullet(warrior->getCombatBodyPoint());
    // An opposing combat body in the detect sensor's reach.
    addBullet(warrior->getPosition() + warrior->getDetectOffset(), 0x0020, 0x1000);
    // Takes only the combat body out of the world. The physics body must keep standing, or the
    // fighter would sink through the floor, and the detect sensor keeps working.
    warrior->stopCombatCharacter();
    settle(warrior, 30);

    EXPECT_TRUE(touches(warrior->getBody(), 0x0001));
    EXPECT_NEAR(warrior->getBody()->GetLinearVelocity().y, 0.0f, 1e-3f);
    EXPECT_FALSE(warrior->getCombatBody()->IsEnabled());
    EXPECT_EQ(warrior->getCombatBody()->GetContactList(), nullptr);
    EXPECT_TRUE(warrior->getDetectBody()->IsEnabled());
    EXPECT_TRUE(touches(warrior->getDetectBody(), 0x0020));

    // A full stop takes the detect sensor out too, and a reset brings it back.
    warrior->stopCharacter();
    stepWorld();
    EXPECT_FALSE(warrior->getBody()->IsEnabled());
    EXPECT_FALSE(warrior->getDetectBody()->IsEnabled());
    EXPECT_EQ(warrior->getDetectBody()->GetContactList(), nullptr);
    warrior->resetCharacter();
    stepWorld();
    EXPECT_TRUE(warrior->getDetectBody()->IsEnabled());
    EXPECT_TRUE(warrior->getCombatBody()->IsEnabled());
}

TEST_F(CharacterBodyTest, MovesSetVelocitiesAndGravityScalesHoldOrReleaseTheFall) {
    // In the air, below the ceiling (40 px over the 320 px window).
    Character* fighter = makeFighter(bodyRow(), {200, 250}, false);
    // setMove sets both parts of the velocity and setMoveX replaces only x, so the two calls
    // together give (3, -5).
    fighter->setMove(b2Vec2(0, -5));
    fighter->setMoveX(3);
    EXPECT_EQ(fighter->getCurrentVelocity(), b2Vec2(3, -5));

    // Frozen or teleporting: the vertical velocity holds.
    for (const auto& zeroGravity : std::vector<std::function<void()>>{[&] { fighter->setFreezeGravityScale(); },
                                                                      [&] { fighter->setTeleportGravityScale(); }}) {
        // Gravity is restored before each call, or the second would pass on the zero scale left by
        // the first.
        fighter->setNormalGravityScale();
        zeroGravity();
        fighter->setMove(b2Vec2(0, -2));
        stepWorld(10);
        EXPECT_FLOAT_EQ(fighter->getCurrentVelocity().y, -2.0f);
    }
    fighter->setNormalGravityScale();
    stepWorld(10);
    // The fall starts from the -2 set in the loop. Ten steps are a sixth of a second, so gravity
    // stronger than 3 m/s² is enough to pass -2.5.
    EXPECT_LT(fighter->getCurrentVelocity().y, -2.5f);

    // A force accelerates the body; setBodyPos puts the body under a sprite point.
    fighter->setFreezeGravityScale();
    // Starting from rest without gravity, any sideways speed after the step comes from the force.
    fighter->setMove(b2Vec2(0, 0));
    b2Vec2 force(10, 0);
    fighter->applyForce(force);
    stepWorld();
    EXPECT_GT(fighter->getCurrentVelocity().x, 0.0f);
    fighter->setBodyPos({300, 300});
    // The argument is a sprite point, and the body offset (10, 20) is added to it: (300, 300)
    // becomes (310, 320).
    expectNear(fighter->getBody()->GetPosition(), metres(310, 320));
}

TEST_F(CharacterBodyTest, TheCombatBodyFollowsThePhysicsBody) {
    Character* fighter = makeFighter(bodyRow(), {200, 200}, true);
    // The mirrored body offset (-10, 20) puts the body at (40, 80). The sprite itself is not
    // moved, so the result below shows that syncing starts from the physics body and not from the
    // sprite's position.
    fighter->setBodyPos({50, 60});
    fighter->syncCombatBody();
    // Sprite point (50, 60) plus the mirrored combat offset (-4, 8).
    expectNear(fighter->getCombatBody()->GetPosition(), metres(46, 68));
}

TEST_F(CharacterBodyTest, AWarriorsDetectSensorSitsAtItsUnscaledOffset) {
    for (bool isMirror : {false, true}) {
        SCOPED_TRACE(isMirror);
        VariantMap row = warriorRow();
        // A scale other than 1 separates the two rules: the combat offset doubles to (8, 16),
        // while the detect offset stays (40, 5).
        row["CharacterScale"] = 2.0f;
        CharacterWarrior* warrior = makeFighter<CharacterWarrior>(row, {300, 200}, isMirror);
        const float sign = isMirror ? -1.0f : 1.0f;
        ASSERT_NE(warrior->getDetectBody(), nullptr);
        const engine::Vec2 sprite = warrior->getPosition();
        expectNear(warrior->getDetectBody()->GetPosition(), metres(sprite.x + sign * 40, sprite.y + 5));

        // It follows the physics body, and so does the combat sensor.
        warrior->setBodyPos({100, 150});
        warrior->syncCombatBody();
        expectNear(warrior->getDetectBody()->GetPosition(), metres(100 + sign * 40, 155));
        expectNear(warrior->getCombatBody()->GetPosition(), metres(100 + sign * 8, 166));
    }
}

TEST_F(CharacterBodyTest, AWarriorWithoutADetectShapeDetectsNothing) {
    VariantMap row = warriorRow();
    // A row without the name and a name without a shape are separate paths, and both must leave
    // the detect body null.
    row.erase("DetectCollisionName");
    CharacterWarrior* plain = makeFighter<CharacterWarrior>(row, {300, 200}, false);
    EXPECT_EQ(plain->getDetectBody(), nullptr);
    row["DetectCollisionName"] = "Nothing";
    CharacterWarrior* unknown = makeFighter<CharacterWarrior>(row, {300, 200}, false);
    EXPECT_EQ(unknown->getDetectBody(), nullptr);
    // These calls reach the detect body as well and must cope with there being none; returning at
    // all is the test.
    unknown->syncCombatBody();
    unknown->stopCharacter();
    unknown->resetCharacter();
}

TEST_F(CharacterBodyTest, ACleanedUpSpriteLetsGoOfItsBodiesWhileTheWorldExists) {
    // Taken off without clean-up, the bodies stay.
    CharacterWarrior* kept = makeFighter<CharacterWarrior>(warriorRow(), {200, 200}, false);
    // This reference keeps the sprite alive after it leaves its parent, so its getters can still
    // be called.
    engine::RefPtr<CharacterWarrior> keep(kept);
    kept->removeFromParentAndCleanup(false);
    EXPECT_NE(kept->getBody(), nullptr);
    EXPECT_NE(kept->getDetectBody(), nullptr);
    // With clean-up they go, and so do its actions.
    layer->addChild(kept);
    // Counted just before removal; the three bodies that go are physics, combat and detect.
    const int bodies = layer->getWorld()->GetBodyCount();
    kept->removeFromParent();
    EXPECT_EQ(kept->getBody(), nullptr);
    EXPECT_EQ(kept->getDetectBody(), nullptr);
    EXPECT_EQ(layer->getWorld()->GetBodyCount(), bodies - 3);
    EXPECT_EQ(kept->getNumberOfRunningActions(), 0u);

    // A layer that goes first: its sprites are cleaned up before its world.
    engine::RefPtr<ShapeTableLayer> other(ShapeTableLayer::create());
    // A new layer starts with an empty shape table and would give no bodies. The copy already
    // holds the detect shape from the first warriorRow call; the later call writes into the
    // fixture's layer, not into this one.
    other->shapes = layer->shapes;
    other->initPhysics();
    engine::RefPtr<CharacterWarrior> survivor(CharacterWarrior::create());
    // The layer has to be known before setupWithProp, which makes the bodies in that layer's
    // world.
    survivor->setGameLayer(other.get());
    survivor->setPosition(200, 200);
    VariantMap row = warriorRow();
    survivor->setupWithProp(row, 0, false, 0);
    other->addChild(survivor.get());
    ASSERT_NE(survivor->getDetectBody(), nullptr);
    EXPECT_EQ(other->getWorld()->GetBodyCount(), 4);  // the boundary and three
    other.reset();
    app.step();  // the release pool lets the layer go
    EXPECT_EQ(survivor->getBody(), nullptr);
    EXPECT_EQ(survivor->getCombatBody(), nullptr);
    EXPECT_EQ(survivor->getDetectBody(), nullptr);
    // Its operations stay silent, and its end touches no layer.
    survivor->syncCombatBody();
    survivor->stopCharacter();
    EXPECT_EQ(survivor->getCurrentVelocity(), b2Vec2(0, 0));
}

TEST_F(CharacterBodyTest, BodiesAreDestroyedWithTheirSprite) {
    const int before = layer->getWorld()->GetBodyCount();
    {
        engine::RefPtr<Character> fighter(makeFighter(bodyRow(), {200, 200}, false));
        engine::RefPtr<CharacterWarrior> warrior(makeFighter<CharacterWarrior>(warriorRow(), {300, 200}, true));
        // Two bodies for the plain fighter and three for the warrior.
        EXPECT_EQ(layer->getWorld()->GetBodyCount(), before + 5);
        fighter->removeFromParent();
        warrior->removeFromParent();
    }
    app.step();
    // Read after both references are gone and a step has let the release pool run, so the end of
    // the sprites is covered as well as their removal.
    EXPECT_EQ(layer->getWorld()->GetBodyCount(), before);
}

// Follows a contact from the world step to the watching record. The mirror detect mask 0x000A
// leaves out the floor and mirror combat bodies, so those overlaps must not be reported.
TEST_F(CharacterBodyTest, AMirrorWarriorDetectsOnlyNormalCombatBodiesAndWallsThroughTheDispatch) {
    // A detect box over the right wall (x 480) and the floor, reaching from
    // x 255 to 495 round the sprite at 375.
    VariantMap row = warriorRow();
    row["DetectOffsetForward"] = 0.0f;
    addShape("Bear_Detect", "Collision_Rect", 240, 120);
    CharacterWarrior* warrior = makeFighter<CharacterWarrior>(row, {365, 140}, true);
    // The mirrored body offset is -10, so the sprite stands 10 px to the right of its spawn point:
    // 365 + 10.
    ASSERT_EQ(warrior->getPositionX(), 375);
    RecordingBrain* watcher = layer->linkBrain(warrior);
    // An opponent and a side-mate inside the box.
    layer->linkBrain(makeFighter(bodyRow(), {330, 140}, false));
    // The combat body of the side-mate spans about x 391 to 421, well inside the detect box, so
    // its absence from the reports is due to the filter and not to distance.
    layer->linkBrain(makeFighter(bodyRow(), {400, 140}, true));

    for (int i = 0; i < 5; ++i) {
        stepWorld();
        layer->placeSpritesOnBodies();
        layer->runCollisionCenter();
    }
    // Each contact once: the opponent's combat sensor and the wall.
    std::vector<uint16> detected = watcher->detected;
    // The order in which Box2D hands over contacts is not fixed, so the list is sorted before
    // comparing. Five frames with the same overlaps must still give one report for each.
    std::sort(detected.begin(), detected.end());
    EXPECT_EQ(detected, (std::vector<uint16>{COLLISION_WALL, COLLISION_NORMAL_COMBAT}));
}

TEST_F(CharacterBodyTest, FightersStandingOnTheFloorAreReportedOnTheGroundEveryFrame) {
    Character* fighter = makeFighter(bodyRow(), {200, 300}, false);
    RecordingBrain* brain = layer->linkBrain(fighter);
    int frames = 0;
    // Lets the fighter fall until the first ground report. The limit of 120 frames, two seconds,
    // turns a fighter that never lands into a failure instead of an endless loop.
    while (brain->groundReports == 0 && frames < 120) {
        stepWorld();
        layer->placeSpritesOnBodies();
        layer->runCollisionCenter();
        ++frames;
    }
    ASSERT_GT(brain->groundReports, 0);
    // The sprite follows its body: the body's centre is 30 px over the floor.
    EXPECT_NEAR(fighter->getBodyPoint().y, layer->getFloorHeight() + 30, 1.0f);
    EXPECT_NEAR(fighter->getBodyPoint().x, 200, 1e-3f);
    // Restarts the count after landing. Unlike detections, which come once per contact, standing
    // is reported anew each frame, so ten frames must give exactly ten reports.
    brain->groundReports = 0;
    for (int i = 0; i < 10; ++i) {
        stepWorld();
        layer->placeSpritesOnBodies();
        layer->runCollisionCenter();
    }
    EXPECT_EQ(brain->groundReports, 10);
}
