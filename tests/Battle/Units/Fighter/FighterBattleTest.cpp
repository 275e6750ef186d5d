// Real fighters from the sample rows in a running battle world: sprites,
// parts, bodies, triggers and the fighter logic together.

#include <string>
#include <vector>

#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/BattleFixture.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/TestIcons.h"
#include "Battle/Units/BehaviourTriggerAI.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/GameFactory.h"
#include "GameModes/AdventureManager.h"
#include "PlayerManager/PlayerManager.h"

namespace {

// The fighter logic as it stands, with an attack that only uses its trigger
// (so the points are paid) and stands in the attack state.
class AttackingBrain : public Brain {
public:
    // Returns a fighter whose lifetime the engine counts, so a test that still reads it after the
    // world let go has to hold a reference of its own.
    static AttackingBrain* create() { return engine::createAndInit<AttackingBrain>(); }
    void startAttackState() override {
        ++attacks;
        // A fighter without a linked trigger still enters the attack state and is counted; only
        // the payment is skipped.
        if (BehaviourTrigger* trigger = getBehaviourTrigger()) trigger->setTriggerUsed();
        _currentBrainState = BRAIN_STATE_ATTACK;
    }
    int attacks = 0;
};

// One place in a line-up. The table names the row the fighter is built from, mirror puts it on the
// enemy side, and x is its start position; the height comes from the world's floor.
struct Member {
    int animalID;
    const char* table;
    bool mirror;
    float x;
};

class FighterBattleTest : public BattleTest {
protected:
    // The world ID is set after the base set-up, so it is the one in force when the test body
    // starts.
    void SetUp() override {
        BattleTest::SetUp();
        // A world above 0 sends no area message.
        AdventureManager::getInstance()->setupAdvWorldID(1);
    }

    // One fighter as the side set-up builds it: sprite and logic by the row's
    // class names, the sprite placed and set up, the logic linked and set up
    // in the battle world's order; a player fighter commanded through its
    // icon, an enemy through the AI.
    AttackingBrain* spawn(TestWorld* world, const Member& member, int position) {
        engine::VariantMap row = DataManager::getInstance()->getDictionaryByFileName(member.table);
        // EXPECT is used because an ASSERT macro returns without a value and does not compile in a
        // function that returns a pointer.
        EXPECT_TRUE(GameFactory::canCreate(engine::lookup(row, "BrainClass").asString()));
        auto* character =
            dynamic_cast<Character*>(GameFactory::CreateClass(engine::lookup(row, "CharacterClassName").asString()));
        // Returning before the fighter is stored leaves the list short, and the count of six in
        // the test then fails.
        if (!character) return nullptr;
        character->setGameLayer(world);
        character->setPosition(member.x, world->getFloorHeight() + 40.0f);
        character->setupWithProp(row, member.mirror ? 2 : 0, member.mirror, 0);
        world->addChild(character, position);

        AttackingBrain* brain = AttackingBrain::create();
        brain->setCharacter(character);
        character->setBrain(brain);
        // Brain IDs run on across both sides, 0 to 5 for the six fighters, while position IDs
        // start again at 0 on each side.
        brain->setBrainID(_nextID++);
        brain->setPositionID(position);
        brain->setIsMirror(member.mirror);
        brain->setRageRate(1.0f);
        BehaviourTrigger* trigger = nullptr;
        // The side chooses the trigger. The button kind needs an icon in the world's icon node,
        // because the test presses the action button that belongs to that icon.
        if (member.mirror) {
            trigger = BehaviourTriggerAI::create();
        } else {
            auto* button = BehaviourTriggerButton::create();
            RageIconItem* icon = CountingIcon::make();
            world->getIconNode()->addChild(icon);
            button->setIconItem(icon);
            trigger = button;
        }
        trigger->setOwnerBrain(brain);
        trigger->setGameLayer(world);
        world->registerBehaviour(trigger);
        brain->setMainBehaviourTrigger(trigger);
        brain->setAuxiBehaviorTrigger(nullptr);
        world->registerBrain(brain);

        // Level 4 with rare and star at 0; the passive skill count further down is looked up for
        // the same rare step.
        brain->setupAttributeWithAnimalID(member.animalID, 4, member.mirror, 0, 0);
        brain->setupSkillLevel(1, 0, 0, 0);
        brain->setupRageSkillLevel(0);
        brain->setupWithProp(row);
        if (row.count("SkillPassive"))
            brain->setupPassiveSkillAttribute(row["SkillPassive"].asList(),
                                              PlayerManager::getAnimalSkillCountByRare(0));
        if (row.count("SkillDefend")) brain->setupDefendSkill(row["SkillDefend"].asList());
        // The rebuild follows everything that adds to the attributes. Life and cost are set after
        // it, so that they rest on the finished values.
        brain->updateBuff();
        brain->setLifeWithRate(1.0f);
        brain->setActionPointCost(brain->getActionPointCost());
        fighters.push_back(brain);
        return brain;
    }

    TestWorld* startBattle() {
        const std::vector<Member> team{{0, "BramblefoxA.plist", false, 120},
                                       {1, "StonehornA.plist", false, 170},
                                       {2, "EmberwingA.plist", false, 220}};
        const std::vector<Member> enemies{
            {3, "GloomjawA.plist", true, 330}, {0, "BramblefoxB.plist", true, 390}, {1, "StonehornB.plist", true, 450}};
        TestWorld* world = runWorld();
        // The line-up is captured by value because the local vector is gone by the time the world
        // calls the group. Until then the list of fighters stays empty.
        world->playerGroup = [this, team](TestWorld* w) {
            for (std::size_t i = 0; i < team.size(); ++i) spawn(w, team[i], static_cast<int>(i));
        };
        world->aiGroup = [this, enemies](TestWorld* w) {
            for (std::size_t i = 0; i < enemies.size(); ++i) spawn(w, enemies[i], static_cast<int>(i));
        };
        return world;
    }

    // Checks before each step and once more after the last, so a condition that already holds
    // costs no frame and a limit of 0 still checks once. With a limit of 300 the condition runs at
    // most 301 times, which matters when it also records something.
    bool stepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            app.step();
        }
        return done();
    }

    // Plain pointers in spawn order that keep nothing alive. The test takes 0 to 2 as players and
    // 3 to 5 as enemies, which needs the player group to be spawned first.
    std::vector<AttackingBrain*> fighters;

private:
    int _nextID = 0;
};

TEST_F(FighterBattleTest, SampleFightersSpawnGoIdleAttackOnTheHeldButtonAndLeaveWhenKilled) {
    TestWorld* world = startBattle();
    ASSERT_TRUE(stepUntilRunning(world));
    ASSERT_EQ(fighters.size(), 6u);
    for (AttackingBrain* fighter : fighters) {
        ASSERT_NE(fighter, nullptr);
        EXPECT_EQ(fighter->getCurrentBrainState(), BRAIN_STATE_SPAWN);
    }
    ASSERT_TRUE(stepUntil(
        [&] {
            // All six must be Idle in the same frame; having been Idle earlier is not enough.
            for (Brain* fighter : fighters)
                if (fighter->getCurrentBrainState() != BRAIN_STATE_IDLE) return false;
            return true;
        },
        300))
        << "every fighter ends its spawn and goes Idle";
    for (Brain* fighter : fighters) EXPECT_TRUE(fighter->getCharacter()->getBody() != nullptr);

    // The player's turn: the held button of the first fighter reaches its attack.
    ASSERT_TRUE(stepUntil([&] { return world->getCurrentTurnState() == TURN_STATE_NORMAL; }, 1200));
    AttackingBrain* attacker = fighters[0];
    // The cast holds because spawn gives every player fighter a button trigger; an index of 3 or
    // more would reach an AI trigger.
    auto* trigger = static_cast<BehaviourTriggerButton*>(attacker->getMainBehaviourTrigger());
    AnimalActionButton* button = trigger->getIconItem()->getActionButton();
    const float before = world->getActionPoint(false);
    ASSERT_GE(before, static_cast<float>(attacker->getActionPointCost()));
    EXPECT_EQ(button->getActionPoint(), attacker->getActionPointCost());
    // One frame passes between press and release, and it has to start exactly one attack.
    button->selected();
    app.step();
    button->unselected();
    EXPECT_EQ(attacker->attacks, 1);
    EXPECT_EQ(attacker->getattackCount(), 1);
    EXPECT_EQ(attacker->getCurrentBrainState(), BRAIN_STATE_ATTACK);
    // A frame ran between the two readings, so the payment is checked to within half a point.
    EXPECT_NEAR(world->getActionPoint(false), before - static_cast<float>(attacker->getActionPointCost()), 0.5f);
    EXPECT_EQ(world->getLastNormalSelectedBtn(), button);

    // Test hits kill the enemies; each falls through the three death states.
    std::vector<AttackingBrain*> enemies(fighters.begin() + 3, fighters.end());
    std::vector<BrainState> seen;
    AttackingBrain* watched = enemies[0];
    // Once the world drops the dead fighter these references keep it and its sprite alive, since
    // both are still read below.
    engine::RefPtr<AttackingBrain> keep(watched);
    engine::RefPtr<Character> keepSprite(watched->getCharacter());
    // Life is only set to 0 here; the fighter logic has to notice it in the following frames.
    for (AttackingBrain* enemy : enemies) enemy->setCurrentLifePoint(0.0f);
    ASSERT_TRUE(stepUntil(
        [&] {
            // Only changes are stored, so a state that lasts many frames appears once. The first
            // check runs before any step, which is why the expected list begins with Idle.
            if (seen.empty() || seen.back() != watched->getCurrentBrainState())
                seen.push_back(watched->getCurrentBrainState());
            return !world->hasBrain(watched);
        },
        600))
        << "the dead fighter leaves the world";
    EXPECT_EQ(seen, (std::vector<BrainState>{BRAIN_STATE_IDLE, BRAIN_STATE_DEAD_RISE, BRAIN_STATE_DEAD_FALL,
                                             BRAIN_STATE_DEAD_END}));
    EXPECT_FALSE(watched->getIsAlive());
    EXPECT_EQ(watched->getCharacter()->getParent(), nullptr);
    // The victory gets its own wait, because only one of the three enemies was followed until it
    // left.
    EXPECT_TRUE(stepUntil([&] { return world->getWinFlag(); }, 600)) << "the battle ends";
    EXPECT_FALSE(world->getLoseFlag());
}

}  // namespace
