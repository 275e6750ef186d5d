// The sample animals as the battle gets them: the kinds, skills, bullets,
// shapes and frames their rows name exist, and every sample fighter made by
// its "BrainClass" attacks once in a running battle world and comes out of
// its attack with its bullets gone.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Battle/Scene/BattleFixture.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/GameFactory.h"
#include "GameModes/AdventureManager.h"
#include "engine/platform/PlistReader.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Checks the sample animal tables in two ways. The first test reads the rows straight from the
// resource folder, collects the classes, shapes and animation frames they name, and looks each one
// up in the factory, the collision map or the bullet sheet. The second builds a fighter from each
// row in a running battle world, lets it attack a fixed opponent, and waits until the attack and
// its bullets are over. Both walk the same list of samples, so a new table joins both by being
// added there.
struct Sample {
    int animalID;
    std::string table;
};

// Gives 4 animals times 4 rarities, so 16 tables from BramblefoxA.plist to GloomjawD.plist. The ID
// is the animal's place in the array, so reordering the names would pair tables with the wrong
// attributes in the battle test.
std::vector<Sample> samples() {
    std::vector<Sample> all;
    const char* animals[] = {"Bramblefox", "Stonehorn", "Emberwing", "Gloomjaw"};
    for (int id = 0; id < 4; ++id)
        for (const char* rare : {"A", "B", "C", "D"}) all.push_back({id, std::string(animals[id]) + rare + ".plist"});
    return all;
}

VariantMap sourceRow(const std::string& table) {
    return engine::PlistReader::readMapFromFile(std::string(GAME_SOURCE_DIR) + "/Resources/data/" + table);
}

// A file that cannot be opened gives an empty text and no error. The test then finds no shapes,
// and its shape checks fail.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every bullet description a skill row names, its bursts included.
void collectBullets(const VariantMap& row, std::vector<VariantMap>& out) {
    using engine::lookup;
    // The pointers refer to lists inside the row, so the row must stay alive until the loop is
    // done. In the recursive call the row is a temporary, which lives until that call returns.
    std::vector<const VariantList*> lists = {&lookup(row, "BulletArray").asList(),
                                             &lookup(row, "BulletArrayExtra").asList()};
    // This key holds a list of bullet lists, so each group is added as a list of its own and then
    // walked like the other two.
    for (const Variant& group : lookup(row, "BulletArrayArray").asList()) lists.push_back(&group.asList());
    for (const VariantList* list : lists) {
        for (const Variant& entry : *list) {
            const VariantMap& desc = lookup(entry.asMap(), "BulletDesc").asMap();
            out.push_back(desc);
            // The bursts of a bullet are wrapped in a row of their own, so the same function can
            // read them to whatever depth they nest. A bullet with two plain bursts adds three
            // descriptions: itself first, then the two.
            collectBullets(VariantMap{{"BulletArray", lookup(desc, "BulletClusterArray")}}, out);
        }
    }
}

TEST(SampleKindsTest, TheSampleRowsNameBuiltKindsSkillsAndBulletsWithTheirShapesAndFrames) {
    engine::HeadlessDirector app;
    const std::string map = readText(std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/AnimalCollision.tmx");
    std::set<std::string> shapes;
    // A name matches only when it consists of letters and underscores up to the closing quote, so
    // a shape with a digit in its name would be passed over and then count as missing.
    const std::regex named("name=\"([A-Za-z_]+)\"");
    // The iterator points into both the text and the expression, so both are named variables that
    // outlive the loop.
    for (auto it = std::sregex_iterator(map.begin(), map.end(), named); it != std::sregex_iterator(); ++it)
        shapes.insert((*it)[1]);
    const VariantMap sheet =
        engine::PlistReader::readMapFromFile(std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/Bullet.plist");
    const VariantMap& frames = engine::lookup(sheet, "frames").asMap();
    // A row gives a shape's name without its side. The name Body, for example, needs both Body_L
    // and Body_R in the map, since a fighter can stand on either side.
    auto bothSides = [&](const std::string& name) { return shapes.count(name + "_L") && shapes.count(name + "_R"); };

    // Kinds that are not in this set count as moving ones further down, so a new ranged kind has
    // to be added here or it would be taken for a moving one.
    const std::set<std::string> ranged = {
        "BrainArcher",           "BrainArcherCluster", "BrainHoming",    "BrainShooter",    "BrainShooterPistol",
        "BrainShooterRapidFire", "BrainMage",          "BrainBoomerang", "BrainMageTarget", "BrainMageDouble"};
    std::set<std::string> brains, skills, bullets;
    for (const Sample& sample : samples()) {
        // Adds the table's name to each failure in this pass, as the checks below do not mention
        // it themselves.
        SCOPED_TRACE(sample.table);
        const VariantMap row = sourceRow(sample.table);
        const std::string brain = engine::lookup(row, "BrainClass").asString();
        EXPECT_TRUE(GameFactory::canCreate(brain)) << brain;
        brains.insert(brain);
        std::vector<VariantMap> descs;
        for (const Variant& skill : engine::lookup(row, "SkillList").asList()) {
            const std::string skillClass = engine::lookup(skill.asMap(), "SkillClass").asString();
            EXPECT_TRUE(GameFactory::canCreate(skillClass)) << skillClass;
            skills.insert(skillClass);
            collectBullets(skill.asMap(), descs);
            for (const Variant& zone : engine::lookup(skill.asMap(), "DamageZone").asList())
                EXPECT_TRUE(bothSides(engine::lookup(zone.asMap(), "ShapeName").asString()));
        }
        for (const VariantMap& desc : descs) {
            const std::string bulletClass = engine::lookup(desc, "BulletClass").asString();
            EXPECT_TRUE(GameFactory::canCreate(bulletClass)) << bulletClass;
            bullets.insert(bulletClass);
            EXPECT_TRUE(bothSides(engine::lookup(desc, "BodyCollisionName").asString())) << bulletClass;
            for (const char* list : {"DamageZone", "MoveDamageZone"})
                for (const Variant& zone : engine::lookup(desc, list).asList())
                    EXPECT_TRUE(bothSides(engine::lookup(zone.asMap(), "ShapeName").asString()));
            for (const char* key : {"MoveAnimName", "ExplodeAnimName", "StayAnimName"}) {
                const std::string stem = engine::lookup(desc, key).asString();
                // A bullet may go without one of these animations, but one it names needs at least
                // its first frame, numbered 00, in the sheet. Later frames are not checked.
                if (!stem.empty()) EXPECT_TRUE(frames.count(stem + "_00.png")) << stem;
            }
        }
    }
    // The kinds are in a set, so one used by several animals counts once. Taking the ranged ones
    // away from the total leaves the moving ones.
    int rangedKinds = 0;
    for (const std::string& brain : brains) rangedKinds += ranged.count(brain) ? 1 : 0;
    EXPECT_GE(rangedKinds, 1);
    EXPECT_GE(static_cast<int>(brains.size()) - rangedKinds, 1) << "a moving kind";
    EXPECT_FALSE(brains.count("Brain")) << "every sample animal takes a kind";
    // Bullets of each family: plain, hitting, and the other kinds.
    EXPECT_TRUE(bullets.count("Bullet"));
    EXPECT_TRUE(bullets.count("BulletArch") && bullets.count("BulletHoming") && bullets.count("BulletCluster"));
    EXPECT_TRUE(bullets.count("BulletMoveDamage") && bullets.count("BulletBoomerangStay") &&
                bullets.count("BulletRandomExplode") && bullets.count("BulletStick"));
    EXPECT_TRUE(skills.count("CrushSkill") && skills.count("MageSkill") && skills.count("ShootArchSkill"));
}

// Keeps the brain ID counter and the two helpers the battle run needs, on top of the base
// fixture's world and director.
class SampleKindsBattleTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // A world above 0 sends no area message.
        AdventureManager::getInstance()->setupAdvWorldID(1);
    }

    // Builds a fighter in steps that rest on each other: the character is placed and set up, then
    // linked with its brain in both directions, then the brain gets its identity, is registered,
    // and receives its attributes, skills and row. Returns null when either class name cannot be
    // made into the right type, and in that case nothing is added to the world.
    Brain* spawn(TestWorld* world, const Sample& sample, bool mirror, float x, int position) {
        VariantMap row = DataManager::getInstance()->getDictionaryByFileName(sample.table);
        auto* character =
            dynamic_cast<Character*>(GameFactory::CreateClass(engine::lookup(row, "CharacterClassName").asString()));
        auto* brain = dynamic_cast<Brain*>(GameFactory::CreateClass(engine::lookup(row, "BrainClass").asString()));
        if (!character || !brain) return nullptr;
        character->setGameLayer(world);
        character->setPosition(x, world->getFloorHeight() + 40.0f);
        character->setupWithProp(row, mirror ? 2 : 0, mirror, 0);
        world->addChild(character, position);
        brain->setCharacter(character);
        character->setBrain(brain);
        // The counter runs on over all the sample worlds, so no two fighters of the test share an
        // ID, not even across worlds.
        brain->setBrainID(_nextID++);
        brain->setPositionID(position);
        brain->setIsMirror(mirror);
        brain->setRageRate(1.0f);
        world->registerBrain(brain);
        brain->setupAttributeWithAnimalID(sample.animalID, 4, mirror, 0, 0);
        brain->setupSkillLevel(1, 0, 0, 0);
        brain->setupRageSkillLevel(0);
        brain->setupWithProp(row);
        brain->updateBuff();
        // Life is filled last, after the attributes and buffs are in, so that the full rate
        // applies to the final values.
        brain->setLifeWithRate(1.0f);
        return brain;
    }

    // Asks before each step and once more after the last, so a condition that already holds costs
    // no step, and one met in the very last step still counts. A limit of 300 means at most 300
    // steps.
    bool stepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            app.step();
        }
        return done();
    }

private:
    int _nextID = 0;
};

TEST_F(SampleKindsBattleTest, EverySampleFighterAttacksOnceAndComesOutOfItsAttackWithItsBulletsGone) {
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.table);
        Brain* attacker = nullptr;
        Brain* target = nullptr;
        TestWorld* world = runWorld();
        // The fighters are made when the world calls these functions, not here, so both pointers
        // are still null until the world has been stepped. The functions capture locals by
        // reference and must not be called after this pass of the loop.
        world->playerGroup = [&](TestWorld* w) { attacker = spawn(w, sample, false, 120.0f, 0); };
        world->aiGroup = [&](TestWorld* w) { target = spawn(w, {1, "StonehornA.plist"}, true, 330.0f, 0); };
        // A failed ASSERT leaves the whole test, so the samples after it are not run. The EXPECT
        // checks further down let the loop go on.
        ASSERT_TRUE(stepUntilRunning(world));
        ASSERT_NE(attacker, nullptr);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(stepUntil([&] { return attacker->getCurrentBrainState() == BRAIN_STATE_IDLE; }, 300));
        // Taken after the wait for Idle and right before the attack, so that the comparison at the
        // end covers what happened from here on.
        const float fullLife = target->getCurrentLifePoint();
        attacker->startAttackState();
        EXPECT_EQ(attacker->getCurrentBrainState(), BRAIN_STATE_ATTACK);
        EXPECT_TRUE(stepUntil([&] { return attacker->getCurrentBrainState() != BRAIN_STATE_ATTACK; }, 900))
            << "the attack ends";
        // Bullets can outlive the attack that fired them, and some may still be waiting to enter
        // the world, so both counts have to reach zero. The life check comes after this because a
        // late bullet may be the one that hits.
        EXPECT_TRUE(stepUntil([&] { return world->getBulletCount() + world->getWaitingBulletCount() == 0; }, 900))
            << "every bullet ends";
        EXPECT_LT(target->getCurrentLifePoint(), fullLife) << "the attack hit";
        // The old world is taken out and one more step is run before the next sample starts, so
        // each attacker fights in a world of its own.
        world->removeFromParent();
        app.step();
    }
}

}  // namespace
