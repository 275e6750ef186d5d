// Real fighters from the sample rows in a running battle world: a held
// button starts the skill of the row, its zone hits after the physics step,
// the target's chain takes the life and shows the label, and the target
// dies and leaves.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Battle/Effects/RunningSkill.h"
#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/BattleFixture.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/TestIcons.h"
#include "Battle/Units/BehaviourTriggerAI.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/GameFactory.h"
#include "GameModes/AdventureManager.h"
#include "PlayerManager/PlayerManager.h"

namespace {

// A small fighter kind: it ends its attack when the attack animation is
// over and walks home, as the kinds do; the base class stays in Attack.
class StrikerBrain : public Brain {
public:
    static StrikerBrain* create() { return engine::createAndInit<StrikerBrain>(); }
    bool tick(float dt) override {
        if (!Brain::tick(dt)) return false;
        if (_currentBrainState == BRAIN_STATE_ATTACK && _stateFrameCounter >= _attackFrames) {
            startRetreatState();
            return false;
        }
        return true;
    }
    void receieveCombatInfo(CombatInfo& hit) override {
        ++hitsTaken;
        Brain::receieveCombatInfo(hit);
    }
    std::size_t runningSkills() const { return _runningSkills.size(); }
    int hitsTaken = 0;
};

struct Member {
    int animalID;
    const char* table;
    bool mirror;
    float x;
};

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
        auto* character =
            dynamic_cast<Character*>(GameFactory::CreateClass(engine::lookup(row, "CharacterClassName").asString()));
        if (!character) return nullptr;
        character->setGameLayer(world);
        character->setPosition(member.x, world->getFloorHeight() + 40.0f);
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

        brain->setupAttributeWithAnimalID(member.animalID, 4, member.mirror, 0, 0);
        brain->setupSkillLevel(1, 0, 0, 0);
        brain->setupRageSkillLevel(0);
        brain->setupWithProp(row);
        brain->updateBuff();
        brain->setLifeWithRate(1.0f);
        brain->setActionPointCost(brain->getActionPointCost());
        return brain;
    }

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
    world->playerGroup = [&](TestWorld* w) { attacker = spawn(w, {0, "BramblefoxA.plist", false, 150}, 0); };
    world->aiGroup = [&](TestWorld* w) { target = spawn(w, {3, "GloomjawA.plist", true, 205}, 0); };
    ASSERT_TRUE(stepUntilRunning(world));
    ASSERT_NE(attacker, nullptr);
    ASSERT_NE(target, nullptr);
    engine::RefPtr<StrikerBrain> keep(target);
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
    target->setCurrentLifePoint(1.0f);
    auto* trigger = static_cast<BehaviourTriggerButton*>(attacker->getMainBehaviourTrigger());
    AnimalActionButton* button = trigger->getIconItem()->getActionButton();
    button->selected();
    app.step();
    button->unselected();
    ASSERT_EQ(attacker->getattackCount(), 1);
    ASSERT_EQ(attacker->getCurrentBrainState(), BRAIN_STATE_ATTACK);
    ASSERT_EQ(attacker->runningSkills(), 1u) << "the row's BattleSkill runs";

    ASSERT_TRUE(stepUntil([&] { return target->hitsTaken > 0; }, 60)) << "the zone reaches the target";
    EXPECT_EQ(target->hitsTaken, 1);
    EXPECT_FLOAT_EQ(target->getCurrentLifePoint(), 0.0f);
    const std::vector<std::string>& labels = hud->getJournal();
    ASSERT_EQ(std::count_if(labels.begin(), labels.end(),
                            [](const std::string& line) { return line.rfind("damage ", 0) == 0; }),
              1);

    ASSERT_TRUE(stepUntil([&] { return !world->hasBrain(target); }, 600)) << "the dead target leaves";
    EXPECT_FALSE(target->getIsAlive());
    EXPECT_TRUE(stepUntil([&] { return attacker->getCurrentBrainState() == BRAIN_STATE_IDLE; }, 300))
        << "the attack ends and the fighter is home again";
    EXPECT_EQ(attacker->runningSkills(), 0u);
    EXPECT_TRUE(stepUntil([&] { return world->getWinFlag(); }, 600));
}

}  // namespace
