// Real fighters from the sample rows in a running battle world: a held
// button starts the skill of the row, its zone hits after the physics step,
// the target's chain takes the life and shows the label, and the target
// dies and leaves.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Battle/Effects/Bullet.h"
#include "Battle/Effects/LeaderAttributeBuffBomb.h"
#include "Battle/Effects/RunningSkill.h"
#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/BattleFixture.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/TestIcons.h"
#include "Battle/Units/BehaviourTriggerAI.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/GameFactory.h"
#include "Core/RandomSource.h"
#include "GameModes/AdventureManager.h"
#include "PlayerManager/PlayerManager.h"

namespace {

// A small fighter kind: it ends its attack when the attack animation is
// over and walks home, as the kinds do; the base class stays in Attack.
class StrikerBrain : public Brain {
public:
    static StrikerBrain* create() { return engine::createAndInit<StrikerBrain>(); }
    // A false from the base ends the tick at once. When the attack has lasted its frames the
    // fighter starts its retreat, and false tells the caller that this tick is over. With 20
    // attack frames the change comes in the first tick that sees the counter at 20 or more.
    bool tick(float dt) override {
        if (!Brain::tick(dt)) return false;
        if (_currentBrainState == BRAIN_STATE_ATTACK && _stateFrameCounter >= _attackFrames) {
            startRetreatState();
            return false;
        }
        return true;
    }
    // Counts before the base handles the hit, so a hit that takes no life is counted too.
    void receieveCombatInfo(CombatInfo& hit) override {
        ++hitsTaken;
        Brain::receieveCombatInfo(hit);
    }
    std::size_t runningSkills() const { return _runningSkills.size(); }
    int hitsTaken = 0;
};

// What spawn needs for one fighter: the animal ID for its attributes, the table with its row, its
// side and its starting x.
struct Member {
    int animalID;
    const char* table;
    bool mirror;
    float x;
};

// Runs the fighters in the world of BattleTest with real skills, zones and physics. The hud made
// here shows nothing until a test hands it to its world with setHudLayer.
class HitsBattleTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // A world above 0 sends no area message.
        AdventureManager::getInstance()->setupAdvWorldID(1);
        hud = RecordingHud::create();
        hud->retain();
    }
    void TearDown() override {
        hud->release();
        BattleTest::TearDown();
    }

    // One fighter as the side set-up builds it, with the striker kind.
    StrikerBrain* spawn(TestWorld* world, const Member& member, int position) {
        engine::VariantMap row = DataManager::getInstance()->getDictionaryByFileName(member.table);
        // The row names the sprite class. A name that gives no Character ends in nullptr, which
        // the tests catch with ASSERT_NE where they keep the fighter.
        auto* character =
            dynamic_cast<Character*>(GameFactory::CreateClass(engine::lookup(row, "CharacterClassName").asString()));
        if (!character) return nullptr;
        character->setGameLayer(world);
        // The sprite starts 40 units above the floor.
        character->setPosition(member.x, world->getFloorHeight() + 40.0f);
        // Host 2 stands for the mirror side and 0 for the normal side, the same numbers the bomb's
        // getHost() is checked against.
        character->setupWithProp(row, member.mirror ? 2 : 0, member.mirror, 0);
        world->addChild(character, position);

        StrikerBrain* brain = StrikerBrain::create();
        brain->setCharacter(character);
        character->setBrain(brain);
        brain->setBrainID(_nextID++);
        brain->setPositionID(position);
        brain->setIsMirror(member.mirror);
        brain->setRageRate(1.0f);
        BehaviourTrigger* trigger = nullptr;
        // The mirror side is driven by the AI and the normal side by a button with an icon. The
        // first test relies on this when it casts the attacker's trigger to the button kind.
        if (member.mirror) {
            trigger = BehaviourTriggerAI::create();
        } else {
            auto* button = BehaviourTriggerButton::create();
            RageIconItem* icon = CountingIcon::make();
            // The icon needs a place in the scene, because the test presses the action button that
            // belongs to it.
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

        // Attributes and skill levels are set before the row is applied, and updateBuff then
        // rebuilds the values from them.
        brain->setupAttributeWithAnimalID(member.animalID, 4, member.mirror, 0, 0);
        brain->setupSkillLevel(1, 0, 0, 0);
        brain->setupRageSkillLevel(0);
        brain->setupWithProp(row);
        brain->updateBuff();
        // Full life is a share of the rebuilt maximum, so this has to follow updateBuff.
        brain->setLifeWithRate(1.0f);
        brain->setActionPointCost(brain->getActionPointCost());
        return brain;
    }

    // Checks before each step, so a condition that already holds costs no step, and once more
    // after the last. A limit of 60 means at most 60 steps and 61 checks, so `done` may have side
    // effects only if repeated calls do no harm.
    bool stepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            app.step();
        }
        return done();
    }

    RecordingHud* hud = nullptr;

private:
    int _nextID = 0;
};

TEST_F(HitsBattleTest, AHeldButtonStartsTheSkillWhoseZoneHitsKillsAndRemovesTheTarget) {
    TestWorld* world = runWorld();
    world->setHudLayer(hud);
    StrikerBrain* attacker = nullptr;
    StrikerBrain* target = nullptr;
    // The world calls these functions while it sets up its sides, inside stepUntilRunning. The
    // pointers are null until then, hence the checks after it. The two fighters stand 55 units
    // apart.
    world->playerGroup = [&](TestWorld* w) { attacker = spawn(w, {0, "BramblefoxA.plist", false, 150}, 0); };
    world->aiGroup = [&](TestWorld* w) { target = spawn(w, {3, "GloomjawA.plist", true, 205}, 0); };
    ASSERT_TRUE(stepUntilRunning(world));
    ASSERT_NE(attacker, nullptr);
    ASSERT_NE(target, nullptr);
    // The world lets go of the dead target, but the test still reads it afterwards, so it holds a
    // reference of its own.
    engine::RefPtr<StrikerBrain> keep(target);
    // Both fighters have to reach idle, and the turn has to be normal, before a press can start an
    // attack.
    ASSERT_TRUE(stepUntil(
        [&] {
            return attacker->getCurrentBrainState() == BRAIN_STATE_IDLE &&
                   target->getCurrentBrainState() == BRAIN_STATE_IDLE;
        },
        300));
    ASSERT_TRUE(stepUntil([&] { return world->getCurrentTurnState() == TURN_STATE_NORMAL; }, 1200));

    // One fighter a side fills a small gauge; one hit of the sample's
    // normal attack is enough.
    world->setActionPoint(10.0f, false);
    // With one point of life left, any hit that takes a point or more kills.
    target->setCurrentLifePoint(1.0f);
    auto* trigger = static_cast<BehaviourTriggerButton*>(attacker->getMainBehaviourTrigger());
    AnimalActionButton* button = trigger->getIconItem()->getActionButton();
    // The button is held for exactly one step, the one in which the trigger can see it. The count
    // of 1 below shows that one press gives one attack.
    button->selected();
    app.step();
    button->unselected();
    ASSERT_EQ(attacker->getattackCount(), 1);
    ASSERT_EQ(attacker->getCurrentBrainState(), BRAIN_STATE_ATTACK);
    ASSERT_EQ(attacker->runningSkills(), 1u) << "the row's BattleSkill runs";

    ASSERT_TRUE(stepUntil([&] { return target->hitsTaken > 0; }, 60)) << "the zone reaches the target";
    // The zone stays for several steps, yet it must hit the same target once.
    EXPECT_EQ(target->hitsTaken, 1);
    // The life stops at 0 and does not go below it.
    EXPECT_FLOAT_EQ(target->getCurrentLifePoint(), 0.0f);
    const std::vector<std::string>& labels = hud->getJournal();
    // The trailing space in the prefix keeps out other lines that merely begin with the word. One
    // hit shows one damage label.
    ASSERT_EQ(std::count_if(labels.begin(), labels.end(),
                            [](const std::string& line) { return line.rfind("damage ", 0) == 0; }),
              1);

    // Death and leaving are two events: life is already 0 here, but the world keeps the fighter
    // for some more steps.
    ASSERT_TRUE(stepUntil([&] { return !world->hasBrain(target); }, 600)) << "the dead target leaves";
    EXPECT_FALSE(target->getIsAlive());
    EXPECT_TRUE(stepUntil([&] { return attacker->getCurrentBrainState() == BRAIN_STATE_IDLE; }, 300))
        << "the attack ends and the fighter is home again";
    // By the time the attacker is home its skill has ended and left the list.
    EXPECT_EQ(attacker->runningSkills(), 0u);
    // The only fighter of the other side is gone, so the battle is won.
    EXPECT_TRUE(stepUntil([&] { return world->getWinFlag(); }, 600));
}

// The bullets flying in the world (children of its layer).
std::vector<Bullet*> bulletsOf(GameLayer* world) {
    std::vector<Bullet*> bullets;
    for (engine::Node* child : world->getChildren())
        if (auto* bullet = dynamic_cast<Bullet*>(child)) bullets.push_back(bullet);
    return bullets;
}

TEST_F(HitsBattleTest, TheSampleBombBuffThrowsAnArchedBombInPlaceOfTheHealthBallThatFallsAndExplodes) {
    TestWorld* world = runWorld();
    world->setHudLayer(hud);
    StrikerBrain* bomber = nullptr;
    world->playerGroup = [&](TestWorld* w) { bomber = spawn(w, {0, "BramblefoxA.plist", false, 150}, 0); };
    world->aiGroup = [&](TestWorld* w) { spawn(w, {3, "GloomjawA.plist", true, 205}, 0); };
    ASSERT_TRUE(stepUntilRunning(world));
    ASSERT_NE(bomber, nullptr);
    // Row 3 of the sample leader buffs is the bomb.
    bomber->generateLeaderBuff(3);
    ASSERT_NE(bomber->getLeaderBuffBomb(), nullptr);
    // Health balls count as items, so an unchanged number shows that none fell next to the bomb.
    const std::size_t items = world->getItemCount();

    // Angle 30 of at most 60, kept (draw 0 of 100): up and to the right.
    RandomSource::getInstance()->script({30, 0});
    const engine::Vec2 from(400.0f, world->getFloorHeight() + 150.0f);
    // The result is the number of health balls, which is 0 when a bomb took the place.
    EXPECT_EQ(bomber->dropHealthOrBombAtPosition(from, true), 0) << "no health ball";
    EXPECT_EQ(world->getItemCount(), items);
    ASSERT_EQ(world->getWaitingBulletCount(), 1u);
    app.step();
    std::vector<Bullet*> bullets = bulletsOf(world);
    ASSERT_EQ(bullets.size(), 1u);
    // The bomb leaves the world after its explosion, and this reference keeps it readable for the
    // checks that follow.
    engine::RefPtr<Bullet> bomb(bullets[0]);
    EXPECT_EQ(bomb->getOwnerBrain(), bomber);
    EXPECT_EQ(bomb->getHost(), 0);
    ASSERT_NE(bomb->getBody(), nullptr) << "the row names its shape under BodyCollisionName";
    EXPECT_EQ(bomb->getState(), Bullet::STATE_MOVING);

    // It rises, turns and falls under gravity, and bursts at the floor.
    float highest = bomb->getPositionY();
    float lastX = bomb->getPositionX();
    bool rose = false;
    bool fell = false;
    ASSERT_TRUE(stepUntil(
        [&] {
            // The path is followed only while the bomb moves; its place in the explosion must not
            // change the extremes.
            if (bomb->getState() == Bullet::STATE_MOVING) {
                // Checked in every step of the flight: a throw to the right never turns back to
                // the left.
                EXPECT_GE(bomb->getPositionX(), lastX);
                lastX = bomb->getPositionX();
                rose = rose || bomb->getPositionY() > from.y + 10.0f;
                if (bomb->getPositionY() > highest) highest = bomb->getPositionY();
                // Compared with the highest point so far, not with the start. After a peak of 600,
                // a height below 590 counts as falling, and the margin of 10 hides small jitter.
                fell = fell || bomb->getPositionY() < highest - 10.0f;
            }
            return bomb->getState() == Bullet::STATE_EXPLODING;
        },
        300));
    EXPECT_TRUE(rose);
    EXPECT_TRUE(fell);
    EXPECT_GT(bomb->getPositionX(), from.x + 50.0f);
    EXPECT_LT(bomb->getPositionY(), from.y) << "it came down";
    // The list of children and the world's own count are both checked, since the bomb must
    // disappear from the two of them.
    EXPECT_TRUE(stepUntil([&] { return bulletsOf(world).empty() && world->getBulletCount() == 0; }, 60))
        << "the explosion ends and the bomb leaves";
}

TEST_F(HitsBattleTest, ABombThatCannotBeMadeLeavesTheHealthBallItStandsFor) {
    TestWorld* world = runWorld();
    world->setHudLayer(hud);
    StrikerBrain* bomber = nullptr;
    world->playerGroup = [&](TestWorld* w) { bomber = spawn(w, {0, "BramblefoxA.plist", false, 150}, 0); };
    world->aiGroup = [&](TestWorld* w) { spawn(w, {3, "GloomjawA.plist", true, 205}, 0); };
    ASSERT_TRUE(stepUntilRunning(world));
    ASSERT_NE(bomber, nullptr);
    const engine::Vec2 at(400.0f, world->getFloorHeight() + 150.0f);

    // A bomb without an owner and a bomb of an unknown class both give 0 and leave nothing waiting
    // for the next step.
    EXPECT_EQ(world->dropBomb(nullptr, at, b2Vec2(1.0f, 1.0f), engine::VariantMap{{"BulletClass", "Bullet"}}), 0);
    EXPECT_EQ(world->dropBomb(bomber, at, b2Vec2(1.0f, 1.0f), engine::VariantMap{{"BulletClass", "NoSuchBullet"}}), 0);
    EXPECT_EQ(world->getWaitingBulletCount(), 0u);

    LeaderAttributeBuffBomb* broken = LeaderAttributeBuffBomb::create();
    // Angle and speed are well formed and the class name alone is wrong, so the throw gets as far
    // as making the bullet and fails there.
    broken->setupWithProp(engine::VariantMap{
        {"ClassName", "LeaderAttributeBuffBomb"},
        {"BulletArray", engine::VariantList{engine::VariantMap{
                            {"BulletClass", "NoSuchBullet"}, {"BulletMaxAngle", 60}, {"BulletStartSpeed", 8.0f}}}}});
    bomber->addLeaderBuff(broken);
    ASSERT_EQ(bomber->getLeaderBuffBomb(), broken);
    const std::size_t items = world->getItemCount();
    // The failed bomb gives the drop back to the health ball: the result is 1 and one item more
    // lies in the world.
    EXPECT_EQ(bomber->dropHealthOrBombAtPosition(at, true), 1) << "the ball fell";
    EXPECT_EQ(world->getItemCount(), items + 1);
    EXPECT_EQ(world->getWaitingBulletCount(), 0u);
    // The failure is not silent; the log names the class that could not be made.
    EXPECT_TRUE(app.log().contains("NoSuchBullet"));
}

TEST_F(HitsBattleTest, ABrokenBombThrownInMidAttackDropsTheHealthBallAndTheAttackGoesOn) {
    TestWorld* world = runWorld();
    world->setHudLayer(hud);
    StrikerBrain* bomber = nullptr;
    world->playerGroup = [&](TestWorld* w) { bomber = spawn(w, {0, "BramblefoxA.plist", false, 150}, 0); };
    world->aiGroup = [&](TestWorld* w) { spawn(w, {3, "GloomjawA.plist", true, 205}, 0); };
    ASSERT_TRUE(stepUntilRunning(world));
    ASSERT_NE(bomber, nullptr);
    ASSERT_TRUE(stepUntil([&] { return bomber->getCurrentBrainState() == BRAIN_STATE_IDLE; }, 300));
    LeaderAttributeBuffBomb* broken = LeaderAttributeBuffBomb::create();
    broken->setupWithProp(engine::VariantMap{
        {"ClassName", "LeaderAttributeBuffBomb"},
        {"BulletArray", engine::VariantList{engine::VariantMap{
                            {"BulletClass", "NoSuchBullet"}, {"BulletMaxAngle", 60}, {"BulletStartSpeed", 8.0f}}}}});
    bomber->addLeaderBuff(broken);

    // Starts the attack directly, without a button or action points. The two steps let the skill
    // begin and the frame counter run.
    bomber->startAttackState();
    app.step();
    app.step();
    ASSERT_EQ(bomber->getCurrentBrainState(), BRAIN_STATE_ATTACK);
    ASSERT_EQ(bomber->runningSkills(), 1u);
    // Taken just before the drop, so the last check can tell an attack that goes on from one that
    // was started again.
    const int frames = bomber->getStateFrameCounter();
    const std::size_t items = world->getItemCount();

    EXPECT_EQ(bomber->dropHealthOrBombAtPosition(engine::Vec2(400.0f, world->getFloorHeight() + 150.0f), true), 1);
    EXPECT_EQ(world->getItemCount(), items + 1) << "the health ball fell";
    EXPECT_EQ(bomber->getCurrentBrainState(), BRAIN_STATE_ATTACK) << "the holder's attack goes on";
    EXPECT_EQ(bomber->runningSkills(), 1u) << "its skill still runs";
    app.step();
    EXPECT_EQ(bomber->getCurrentBrainState(), BRAIN_STATE_ATTACK);
    // One step adds one frame. A restarted attack would also be in the attack state, but its
    // counter would have begun anew.
    EXPECT_EQ(bomber->getStateFrameCounter(), frames + 1);
}

}  // namespace
