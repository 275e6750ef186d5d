#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Battle/Units/Character.h"
#include "Battle/Units/GameFactory.h"
#include "BattleFixture.h"
#include "GameModes/AdventureManager.h"

namespace {

// A fighter record that knows whether the last dispatch found it on the
// floor (the world clears the flag before every dispatch).
class GroundedBrain : public Brain {
public:
    static GroundedBrain* create() { return engine::createAndInit<GroundedBrain>(); }
    // Only the sprites are under test: a record without life must not die.
    bool tick(float) override { return true; }
    void setOnGround() override {
        Brain::setOnGround();
        grounded = true;
    }
    void setOffGround() override {
        Brain::setOffGround();
        grounded = false;
    }
    bool grounded = false;
};

struct Spawn {
    const char* table;
    bool isMirror;
    float x;
};

}  // namespace

class FighterSpriteWorldTest : public BattleTest {
protected:
    // A fighter from its sample row, built as the battle builds one: the
    // layer given, the sprite at its spawn point (in the air here), then set
    // up with host 0 or 2 and spawn index 0.
    static Character* spawnFromRow(TestWorld* world, const Spawn& spawn, int position) {
        engine::VariantMap row = DataManager::getInstance()->getDictionaryByFileName(spawn.table);
        auto* character =
            dynamic_cast<Character*>(GameFactory::CreateClass(engine::lookup(row, "CharacterClassName").asString()));
        if (!character) return nullptr;
        character->setGameLayer(world);
        character->setPosition(spawn.x, world->getFloorHeight() + 80.0f);
        character->setupWithProp(row, spawn.isMirror ? 2 : 0, spawn.isMirror, 0);
        world->addChild(character, position);
        GroundedBrain* brain = GroundedBrain::create();
        brain->setCharacter(character);
        character->setBrain(brain);
        brain->setIsMirror(spawn.isMirror);
        brain->setPositionID(position);
        brain->setIsAlive(true);
        world->registerBrain(brain);
        return character;
    }
};

TEST_F(FighterSpriteWorldTest, SixSampleFightersFallOntoTheFloorAndTheirSpritesFollowTheirBodies) {
    const std::vector<Spawn> spawns{
        {"BramblefoxA.plist", false, 120}, {"StonehornA.plist", false, 170}, {"EmberwingA.plist", false, 220},
        {"GloomjawA.plist", true, 320},    {"BramblefoxB.plist", true, 380}, {"BramblefoxC.plist", true, 440},
    };
    std::vector<Character*> fighters;
    // A world past the first sends no area message while loading.
    AdventureManager::getInstance()->setupAdvWorldID(1);
    TestWorld* world = runWorld();
    world->playerGroup = [&](TestWorld* w) {
        for (int i = 0; i < 3; ++i) fighters.push_back(spawnFromRow(w, spawns[i], i));
    };
    world->aiGroup = [&](TestWorld* w) {
        for (int i = 3; i < 6; ++i) fighters.push_back(spawnFromRow(w, spawns[i], i - 3));
    };
    ASSERT_TRUE(stepUntilRunning(world));
    ASSERT_EQ(fighters.size(), 6u);
    app.step(90);

    for (std::size_t i = 0; i < fighters.size(); ++i) {
        SCOPED_TRACE(spawns[i].table);
        Character* fighter = fighters[i];
        ASSERT_NE(fighter, nullptr);
        ASSERT_NE(fighter->getBody(), nullptr);
        ASSERT_NE(fighter->getCombatBody(), nullptr);
        EXPECT_TRUE(static_cast<GroundedBrain*>(fighter->getBrain())->grounded);
        // Resting: the lowest point of the body on the floor, no fall left.
        b2Body* body = fighter->getBody();
        EXPECT_NEAR(body->GetFixtureList()->GetAABB(0).lowerBound.y * 32.0f, world->getFloorHeight(), 1.5f);
        EXPECT_NEAR(body->GetLinearVelocity().y, 0.0f, 1e-3f);
        EXPECT_NEAR(body->GetPosition().x * 32.0f, spawns[i].x, 1e-3f);
        // The sprite and the combat sensor follow the body.
        EXPECT_NEAR(fighter->getPositionX(), body->GetPosition().x * 32.0f - fighter->getBodyOffsetX(), 1e-3f);
        EXPECT_NEAR(fighter->getPositionY(), body->GetPosition().y * 32.0f - fighter->getBodyOffsetY(), 1e-3f);
        const engine::Vec2 combat = fighter->getCombatBodyPoint();
        EXPECT_NEAR(fighter->getCombatBody()->GetPosition().x * 32.0f, combat.x, 1e-2f);
        EXPECT_NEAR(fighter->getCombatBody()->GetPosition().y * 32.0f, combat.y, 1e-2f);
        // Still playing its idle animation, on its parts too.
        EXPECT_EQ(fighter->getActionByTag(CharacterAnimation::kFighterTag),
                  fighter->getStateAnimation(CharacterAnimation::kIdle));
        ASSERT_EQ(fighter->getParts().size(), 1u);
    }
    EXPECT_FALSE(app.log().contains("makes no body")) << app.log().joined();
    EXPECT_FALSE(app.log().contains("missing or unreadable")) << app.log().joined();
}
