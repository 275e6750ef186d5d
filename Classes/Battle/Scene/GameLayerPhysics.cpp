// The battle world's physics: the Box2D world with its boundary, the body
// makers, the placement of sprites on their bodies and the contact dispatch.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "Battle/Effects/Bullet.h"
#include "Battle/Effects/DamageZone.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/MyContactListener.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/CollisionCategory.h"
#include "Core/DataManager.h"
#include "engine/base/Log.h"
#include "engine/controls/TMXObjectGroup.h"
#include "engine/controls/TMXTiledMap.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kGravity = -10.0f;
constexpr float kEdgeRadius = 0.01f;
constexpr float kBoundaryFriction = 0.2f;
constexpr float kCeilingAbove = 40.0f;
constexpr float kFloorHeight = 103.0f;
constexpr float kTabletFloorHeight = 136.0f;
constexpr float kDegreesPerRadian = 57.29578f;
// Box2D lets two fixtures touch only when each one's mask contains the other's category. A new
// category therefore has to be added here as well as in its own body's mask, or it passes through
// the floor or the walls.
constexpr std::uint16_t kFloorMask = 0x01D4;
constexpr std::uint16_t kWallMask = 0x3014;

// Shapes only; nothing is drawn headless.
class NoDebugDraw : public b2Draw {
public:
    NoDebugDraw() { SetFlags(e_shapeBit); }
    void DrawPolygon(const b2Vec2*, int32, const b2Color&) override {}
    void DrawSolidPolygon(const b2Vec2*, int32, const b2Color&) override {}
    void DrawCircle(const b2Vec2&, float, const b2Color&) override {}
    void DrawSolidCircle(const b2Vec2&, float, const b2Vec2&, const b2Color&) override {}
    void DrawSegment(const b2Vec2&, const b2Vec2&, const b2Color&) override {}
    void DrawTransform(const b2Transform&) override {}
    void DrawPoint(const b2Vec2&, float, const b2Color&) override {}
};

// Distance in pixels that the side walls move inwards on each side, by layout name. Other layouts
// get walls at the window's edges.
float sideMarginFor(const std::string& uiName) {
    if (uiName == "iphone5") return 44.0f;
    if (uiName == "ipad") return 16.0f;
    return 0.0f;
}

std::uint16_t categoryOf(const b2Fixture* fixture) { return fixture->GetFilterData().categoryBits; }

// Box2D welds points closer than half its linear slop and needs three that
// are not on one line; it asserts otherwise, so such input is refused first.
bool isPolygonSound(const std::vector<b2Vec2>& points) {
    // Collects the points that remain after welding, using squared distances to save the root. Two
    // points nearer than half the slop count as one, so a triangle with a doubled corner is left
    // with two points and is refused.
    const float weld = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> unique;
    for (const b2Vec2& p : points) {
        bool near = false;
        for (const b2Vec2& q : unique) near = near || b2DistanceSquared(p, q) < weld * weld;
        if (!near) unique.push_back(p);
    }
    // One triple with a non-zero cross product is enough to prove that the points span an area.
    // The triple loop stays cheap because generatePolygonCollision limits the number of points
    // before it calls this.
    for (std::size_t i = 0; i < unique.size(); ++i)
        for (std::size_t j = i + 1; j < unique.size(); ++j)
            for (std::size_t k = j + 1; k < unique.size(); ++k)
                if (std::fabs(b2Cross(unique[j] - unique[i], unique[k] - unique[i])) > b2_epsilon) return true;
    return false;
}

bool isChainSound(const std::vector<b2Vec2>& points) {
    // CreateChain asserts when neighbouring points are no farther apart than the slop, so a
    // repeated point makes the whole line invalid. Points that are not neighbours may coincide.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (b2DistanceSquared(points[i - 1], points[i]) <= b2_linearSlop * b2_linearSlop) return false;
    return true;
}

}  // namespace

// Stores a bare address without retaining the node, so the owner has to outlive the body or be
// cleared from it. The parameter type matters: the address is kept as a Node pointer, and
// bodyOwner casts it back to exactly that type.
void GameLayer::setBodyOwner(b2Body* body, engine::Node* owner) {
    if (!body) return;
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(owner);
}

// Null for a missing body and for a body without an owner, such as the boundary.
engine::Node* GameLayer::bodyOwner(const b2Body* body) {
    if (!body) return nullptr;
    return reinterpret_cast<engine::Node*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

void GameLayer::initPhysics() {
    // A second call keeps the existing world, its bodies and its listener.
    if (_world) return;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    _floorHeight = director->getTargetPlatform() == engine::kTargetPlatformTablet ? kTabletFloorHeight : kFloorHeight;
    _sideMargin = sideMarginFor(DataManager::getInstance()->getUIName());

    _world = new b2World(b2Vec2(0.0f, kGravity));
    _world->SetAllowSleeping(true);
    _world->SetContinuousPhysics(true);
    // The world keeps just the raw pointers of the listener and the debug drawer, so both members
    // must live as long as the world does.
    _contactListener = std::make_unique<MyContactListener>();
    _world->SetContactListener(_contactListener.get());
    _debugDraw = std::make_unique<NoDebugDraw>();
    _world->SetDebugDraw(_debugDraw.get());

    b2BodyDef boundaryDef;
    boundaryDef.position.Set(0.0f, 0.0f);
    // A default definition makes a static body. It gets no owner, which is why
    // placeSpritesOnBodies passes over it.
    b2Body* boundary = _world->CreateBody(&boundaryDef);
    // Box2D works in metres, so every pixel length is divided by kPixelsPerMetre before it reaches
    // a shape.
    const float w = window.width / kPixelsPerMetre;
    const float left = _sideMargin / kPixelsPerMetre;
    const float right = (window.width - _sideMargin) / kPixelsPerMetre;
    const float floor = _floorHeight / kPixelsPerMetre;
    const float top = (window.height + kCeilingAbove) / kPixelsPerMetre;
    struct Edge {
        b2Vec2 from;
        b2Vec2 to;
        std::uint16_t category;
        std::uint16_t mask;
    };
    // The floor spans the whole window, while the walls and ceiling keep the side margin: in a
    // window 1000 wide with a margin of 44, the walls stand at 44 and 956. The ceiling lies 40
    // pixels above the window's top edge.
    const Edge edges[] = {
        {b2Vec2(0.0f, floor), b2Vec2(w, floor), COLLISION_FLOOR, kFloorMask},
        {b2Vec2(left, top), b2Vec2(right, top), COLLISION_WALL, kWallMask},
        {b2Vec2(left, top), b2Vec2(left, floor), COLLISION_WALL, kWallMask},
        {b2Vec2(right, top), b2Vec2(right, floor), COLLISION_WALL, kWallMask},
    };
    for (const Edge& edge : edges) {
        b2EdgeShape shape;
        // Two-sided edges collide from both directions, so the order of the end points does not
        // matter here.
        shape.SetTwoSided(edge.from, edge.to);
        shape.m_radius = kEdgeRadius;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = kBoundaryFriction;
        fixture.restitution = 0.0f;
        fixture.density = 0.0f;
        fixture.isSensor = false;
        fixture.filter.categoryBits = edge.category;
        fixture.filter.maskBits = edge.mask;
        // CreateFixture copies the shape, so the local one may go out of scope at the end of each
        // pass.
        boundary->CreateFixture(&fixture);
    }
}

// A missing map or group gives a reference to the shared null variant's map, so callers can look
// up keys without a null test.
const engine::VariantMap& GameLayer::getCollisionDesc(const std::string& name) {
    if (!_collisionMap) return engine::Variant::null().asMap();
    engine::TMXObjectGroup* group = _collisionMap->getObjectGroup("GameObject");
    if (!group) return engine::Variant::null().asMap();
    return group->getObject(name);
}

// Common end of all the shape makers. It uses _world unchecked, so each maker tests it first. The
// body carries a single fixture, and placeSpritesOnBodies relies on that fixture's category to
// tell what the body is.
b2Body* GameLayer::makeBody(const b2BodyDef& def, const b2Shape& shape, std::uint16_t category, std::uint16_t mask,
                            bool sensor) {
    // Table values reach the definition through offsets and scales; Box2D
    // asserts on a position or angle that is not finite.
    if (!def.position.IsValid() || !b2IsValid(def.angle)) {
        ENGINE_WARN("battle world: a body at (%g, %g) angle %g makes no body", def.position.x, def.position.y,
                    def.angle);
        return nullptr;
    }
    b2Body* body = _world->CreateBody(&def);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = 0.0f;
    fixture.restitution = 0.0f;
    fixture.density = 0.0f;
    fixture.isSensor = sensor;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = mask;
    fixture.filter.groupIndex = 0;
    body->CreateFixture(&fixture);
    // Box2D 2.4 leaves a dynamic body of density 0 without mass, and such a
    // body ignores gravity and forces; give it the unit mass older Box2D
    // gave it, so fighters and bullets fall and can be pushed.
    if (body->GetType() == b2_dynamicBody && body->GetMass() <= 0.0f) {
        b2MassData unit;
        unit.mass = 1.0f;
        unit.center.SetZero();
        // Without rotational inertia, contacts and torques do not turn the body; its angle changes
        // just when it is set or given an angular velocity. A later ResetMassData would compute
        // the mass from the zero-density fixture and bring it back to 0.
        unit.I = 0.0f;
        body->SetMassData(&unit);
    }
    return body;
}

b2Body* GameLayer::generateRectCollision(const b2BodyDef& def, float w, float h, std::uint16_t category,
                                         std::uint16_t mask, bool sensor) {
    if (!_world) {
        ENGINE_WARN("battle world: a box body before the world exists");
        return nullptr;
    }
    // Written as a negated comparison so that NaN is refused too: every comparison with NaN is
    // false. b2IsValid then refuses infinity.
    if (!(w > 0.0f) || !(h > 0.0f) || !b2IsValid(w) || !b2IsValid(h)) {
        ENGINE_WARN("battle world: box %g x %g makes no body", w, h);
        return nullptr;
    }
    b2PolygonShape shape;
    // SetAsBox takes half sizes, so w and h count from the centre: a w of 32 makes a box 64 pixels
    // wide.
    shape.SetAsBox(w / kPixelsPerMetre, h / kPixelsPerMetre);
    return makeBody(def, shape, category, mask, sensor);
}

// Takes one radius in pixels, so the shape is a circle.
b2Body* GameLayer::generateEllipseCollision(const b2BodyDef& def, float r, std::uint16_t category, std::uint16_t mask,
                                            bool sensor) {
    if (!_world) {
        ENGINE_WARN("battle world: a circle body before the world exists");
        return nullptr;
    }
    if (!(r > 0.0f) || !b2IsValid(r)) {
        ENGINE_WARN("battle world: circle of radius %g makes no body", r);
        return nullptr;
    }
    b2CircleShape shape;
    shape.m_radius = r / kPixelsPerMetre;
    return makeBody(def, shape, category, mask, sensor);
}

// Reads "x,y" pairs in pixels, parted by single spaces, into metres: "0,0 32,0 32,16" gives three
// points. One trailing space is accepted, a leading or doubled space is not. Empty text succeeds
// with no points, so the makers check the count themselves. After a failure, out may hold the
// points read so far.
bool GameLayer::parsePoints(const std::string& text, std::vector<b2Vec2>& out) {
    out.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string token = text.substr(start, end - start);
        // After the last token this lies one past the text's size, which ends the loop. After a
        // trailing space it equals the size, and the empty token then leaves through the break.
        start = end + 1;
        if (token.empty()) {
            if (end == text.size()) break;
            return false;
        }
        const std::size_t comma = token.find(',');
        if (comma == std::string::npos) return false;
        char* rest = nullptr;
        const float x = std::strtof(token.c_str(), &rest);
        // The number has to end exactly at the comma, so "3px,4" is refused instead of being read
        // as 3.
        if (rest != token.c_str() + comma) return false;
        const char* yText = token.c_str() + comma + 1;
        const float y = std::strtof(yText, &rest);
        // Refuses a missing y, text after the number, and values that are not finite; "1e40,0"
        // overflows a float to infinity and fails here.
        if (rest == yText || *rest != '\0' || !std::isfinite(x) || !std::isfinite(y)) return false;
        out.emplace_back(x / kPixelsPerMetre, y / kPixelsPerMetre);
    }
    return true;
}

b2Body* GameLayer::generatePolygonCollision(const b2BodyDef& def, const std::string& points, std::uint16_t category,
                                            std::uint16_t mask, bool sensor) {
    std::vector<b2Vec2> vertices;
    // The order of the tests counts: the world and the text come first, and the size limits run
    // before isPolygonSound loops over the points.
    if (!_world || !parsePoints(points, vertices) || vertices.size() < 3 ||
        vertices.size() > static_cast<std::size_t>(b2_maxPolygonVertices) || !isPolygonSound(vertices)) {
        ENGINE_WARN("battle world: polygon \"%s\" makes no body (3 to %d points)", points.c_str(),
                    b2_maxPolygonVertices);
        return nullptr;
    }
    b2PolygonShape shape;
    // Set builds the convex hull of the points, so their order is free, and a concave outline is
    // filled out to its hull.
    shape.Set(vertices.data(), static_cast<int32>(vertices.size()));
    return makeBody(def, shape, category, mask, sensor);
}

b2Body* GameLayer::generatePolyLineCollision(const b2BodyDef& def, const std::string& points, std::uint16_t category,
                                             std::uint16_t mask, bool sensor) {
    std::vector<b2Vec2> vertices;
    // Two points suffice for a line, and there is no upper limit as there is for polygons.
    if (!_world || !parsePoints(points, vertices) || vertices.size() < 2 || !isChainSound(vertices)) {
        ENGINE_WARN("battle world: polyline \"%s\" makes no body", points.c_str());
        return nullptr;
    }
    // An open chain with ghost vertices continuing its end segments.
    const std::size_t n = vertices.size();
    // Mirrors the neighbouring point across each end, so the end segments continue straight on.
    // For the points (0,0) and (2,0) the ghosts are (-2,0) and (4,0).
    const b2Vec2 previous = vertices[0] + (vertices[0] - vertices[1]);
    const b2Vec2 next = vertices[n - 1] + (vertices[n - 1] - vertices[n - 2]);
    b2ChainShape shape;
    // A chain with ghost vertices collides on one side, to the right of its direction, so the
    // order of the points matters: a line drawn from right to left is solid from above, one from
    // left to right from below.
    shape.CreateChain(vertices.data(), static_cast<int32>(n), previous, next);
    return makeBody(def, shape, category, mask, sensor);
}

void GameLayer::placeSpritesOnBodies() {
    if (!_world) return;
    // A fighter's sprite is found among the fighters by address, which costs
    // less than a cast every frame; a sprite no fighter holds is cast.
    auto fighterSprite = [this](engine::Node* owner) -> Character* {
        for (Brain* brain : _brains) {
            Character* character = brain->getCharacter();
            if (character && static_cast<engine::Node*>(character) == owner) return character;
        }
        return dynamic_cast<Character*>(owner);
    };
    // Likewise a bullet among the registered bullets, those of this frame too.
    auto bulletOf = [this](engine::Node* owner) -> Bullet* {
        for (const engine::RefVector<Bullet>* list : {&_bullets, &_bulletsToAdd}) {
            for (Bullet* bullet : *list)
                if (static_cast<engine::Node*>(bullet) == owner) return bullet;
        }
        return dynamic_cast<Bullet*>(owner);
    };
    // The next body is read from the current one after its sprite has been handled, so code called
    // in this loop must not destroy that body.
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext()) {
        const b2Fixture* fixture = body->GetFixtureList();
        engine::Node* owner = bodyOwner(body);
        // Bodies without a fixture or an owner have no sprite to move; the boundary leaves here.
        if (!fixture || !owner) continue;
        const std::uint16_t category = categoryOf(fixture);
        const b2Vec2 position = body->GetPosition();
        // Box2D counts radians counter-clockwise, while the sprite takes degrees of the opposite
        // sign: a quarter turn of about 1.5708 becomes -90.
        const float rotation = -body->GetAngle() * kDegreesPerRadian;
        if (category & kCollisionFighterBodies) {
            Character* character = fighterSprite(owner);
            if (!character) continue;
            // The offset is the body's distance from the sprite's position, so it is taken off
            // again: a body at 200 pixels with an offset of 10 puts the sprite at 190.
            character->setPosition(position.x * kPixelsPerMetre - character->getBodyOffsetX(),
                                   position.y * kPixelsPerMetre - character->getBodyOffsetY());
            character->setRotation(rotation);
            // Comes last, so that the combat body follows the position and rotation just set.
            character->syncCombatBody();
        } else if (category & kCollisionBullets) {
            Bullet* bullet = bulletOf(owner);
            if (!bullet) continue;
            // Bullets are rounded to whole pixels, so 100.4 becomes 100; fighters keep their
            // fractions.
            bullet->setPosition(std::round(position.x * kPixelsPerMetre - bullet->getBodyOffsetX()),
                                std::round(position.y * kPixelsPerMetre - bullet->getBodyOffsetY()));
            bullet->setRotation(rotation);
        }
    }
}

void GameLayer::runCollisionCenter() {
    if (!_contactListener) return;
    // Reactions may destroy bodies, which ends their contacts and removes
    // records: walk a copy and act only on records that are still live.
    _contactSnapshot.clear();
    // The handled flag is copied as it stood at the start of the pass. Marking the live record
    // later does not change the copy, which claim relies on.
    for (const MyContactListener::ContactRecord& record : _contactListener->getContacts())
        _contactSnapshot.push_back({record.fixtureA, record.fixtureB, record.handled});

    // The fighter whose sprite owns the body: its sprite is compared as a
    // node, which needs no cast.
    auto fighterOf = [this](b2Fixture* fixture) -> Brain* {
        const engine::Node* owner = bodyOwner(fixture->GetBody());
        if (!owner) return nullptr;
        for (Brain* brain : _brains) {
            const Character* character = brain->getCharacter();
            if (character && static_cast<const engine::Node*>(character) == owner) return brain;
        }
        return nullptr;
    };

    // Until the first reaction every copied record is still live (landing
    // touches no body), so the look-up waits for one.
    bool reacted = false;
    for (const ContactSnapshot& entry : _contactSnapshot) {
        // A contact that has ended may have lost its fixtures, so this test must come before
        // either pointer is followed.
        if (reacted && !_contactListener->find(entry.a, entry.b)) continue;
        b2Fixture* a = entry.a;
        b2Fixture* b = entry.b;
        // The categories are read once, before any reaction, so the later tests in this pass need
        // not touch fixtures that a reaction may have destroyed.
        const std::uint16_t ca = categoryOf(a);
        const std::uint16_t cb = categoryOf(b);

        // Landing is not claimed, so setOnGround is called again in each pass for as long as the
        // fighter's contact with the floor lasts.
        if ((ca & COLLISION_FLOOR) && (cb & kCollisionFighterBodies)) {
            if (Brain* brain = fighterOf(b)) brain->setOnGround();
        } else if ((cb & COLLISION_FLOOR) && (ca & kCollisionFighterBodies)) {
            if (Brain* brain = fighterOf(a)) brain->setOnGround();
        }

        // Each reaction below runs once per contact. The record is looked up
        // again before each one: an earlier reaction may have ended it.
        auto claim = [&]() -> bool {
            // Refuses contacts that had already been handled before this pass. The copied flag
            // stays false during the pass, so a bullet touching a zone can claim twice, once for
            // the explosion and once for the damage; in the next pass both are refused.
            if (entry.handled) return false;
            MyContactListener::ContactRecord* live = _contactListener->find(a, b);
            if (!live) return false;
            // Marked before the reaction runs, because the reaction may remove the record and
            // leave this pointer dangling.
            live->handled = true;
            reacted = true;
            return true;
        };

        // Side a takes precedence: when two bullets meet, a's bullet handles the contact and b's
        // does not. The same holds for two zones and for two detecting bodies below.
        if (ca & kCollisionBullets) {
            // A refused claim leaves the whole contact, not just this block: it was handled
            // earlier or has ended, so the blocks below have nothing to do either.
            if (!claim()) continue;
            if (auto* bullet = dynamic_cast<Bullet*>(bodyOwner(a->GetBody()))) bullet->handleExplode(b);
        } else if (cb & kCollisionBullets) {
            if (!claim()) continue;
            if (auto* bullet = dynamic_cast<Bullet*>(bodyOwner(b->GetBody()))) bullet->handleExplode(a);
        }

        if (ca & kCollisionZones) {
            // Looks the record up again, since the bullet's explosion above may have destroyed a
            // or b.
            if (!claim()) continue;
            if (auto* zone = dynamic_cast<DamageZone*>(bodyOwner(a->GetBody()))) zone->handleDamage(b);
        } else if (cb & kCollisionZones) {
            if (!claim()) continue;
            if (auto* zone = dynamic_cast<DamageZone*>(bodyOwner(b->GetBody()))) zone->handleDamage(a);
        }

        if (ca & kCollisionDetects) {
            if (!claim()) continue;
            // The detecting body belongs to a fighter's sprite, so the brain is found by address;
            // a body whose owner no fighter holds is passed over, though its contact stays marked
            // as handled.
            if (Brain* brain = fighterOf(a)) brain->detectTarget(b);
        } else if (cb & kCollisionDetects) {
            if (!claim()) continue;
            if (Brain* brain = fighterOf(b)) brain->detectTarget(a);
        }
    }
}
