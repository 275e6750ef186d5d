// The replayed adventure of the end-to-end test with lasting effects on its
// fighters: a poison counted over the turns, a hit-count shield, a gut and a
// healing leader skill. One seed and one clock still replay the same battle.

#include <string>
#include <vector>

#include "Battle/Effects/AttributeBuff.h"
#include "Battle/Effects/DefendSkill.h"
#include "Battle/Effects/Equipment.h"
#include "Battle/Effects/LeaderSkill.h"
#include "Battle/Units/DamageType.h"
#include "Battle/Units/GameFactory.h"
#include "SceneFixture.h"

namespace {

using engine::VariantList;
using engine::VariantMap;

// A fixture fighter that also runs the effect step of a fighter's frame and
// counts its buffs at the turn ends.
class EffectsFixtureBrain : public FixtureBrain {
public:
    static EffectsFixtureBrain* create() { return engine::createAndInit<EffectsFixtureBrain>(); }

    // Runs the steps in a fixed order. Buffs marked for removal in an earlier frame go first so
    // that they do not tick again, then buffs, equipment and defend skills tick, and updateBuff()
    // works out the attributes before the fixture's own step acts on them.
    bool tick(float dt) override {
        for (engine::Ref* held : _attributeBuffsToRemove) _attributeBuffs.eraseObject(held);
        _attributeBuffsToRemove.clear();
        // Loops over a snapshot, since an effect may add or remove entries of the same list while
        // it ticks, which would upset a loop over the list itself.
        for (engine::Ref* held : _attributeBuffs.snapshot()) static_cast<AttributeBuff*>(held)->tick(dt);
        for (engine::Ref* held : _equipments.snapshot()) static_cast<Equipment*>(held)->tick(dt);
        for (engine::Ref* held : _defendSkills.snapshot()) static_cast<DefendSkill*>(held)->tick(dt);
        updateBuff();
        return FixtureBrain::tick(dt);
    }
    // The fixture's version overrides the one in Brain, so the latter is called by its full name
    // as well. Without that call no buff would count its turns, and the poison would never hit.
    void buffTurnEnd() override {
        FixtureBrain::buffTurnEnd();
        Brain::buffTurnEnd();
    }
    void buffOtherTurnEnd() override {
        FixtureBrain::buffOtherTurnEnd();
        Brain::buffOtherTurnEnd();
    }
    void receieveCombatInfo(CombatInfo& hit) override {
        // Written before the fixture handles the hit, so the line stands ahead of whatever the hit
        // causes. The test finds these lines by their beginning: the word, the id of the fighter
        // hit, then the damage.
        if (hit.damageType == DAMAGE_TYPE_POISON && journal)
            journal->push_back("poison " + std::to_string(getBrainID()) + " " + std::to_string(hit.Damage));
        FixtureBrain::receieveCombatInfo(hit);
    }
    std::size_t buffCount() const { return _attributeBuffs.size(); }
};

// What two runs are compared by: their length in frames and everything the fighters and the world
// wrote down, in order.
struct Battle {
    int frames = 0;
    std::vector<std::string> journal;
};

class EffectsReplayTest : public SceneTest {
protected:
    static EffectsFixtureBrain* spawn(TestWorld* world, int id, bool isMirror, int position, float x, float life) {
        FixtureCharacter* character = FixtureCharacter::create();
        character->setBodyOffsetX(0);
        character->setBodyOffsetY(28);
        world->addChild(character, position);
        // The body is made once the character is in the world, and starts just above the floor.
        character->makeBody(world, engine::Vec2(x, world->getFloorHeight() + 1.0f), isMirror);
        EffectsFixtureBrain* brain = EffectsFixtureBrain::create();
        brain->world = world;
        brain->journal = world->journal;
        // Character and brain need to know each other, so the link is set in both directions.
        brain->setCharacter(character);
        character->setBrain(brain);
        brain->setBrainID(id);
        brain->setPositionID(position);
        brain->setIsMirror(isMirror);
        brain->setIsAlive(true);
        brain->setCurrentBrainState(BRAIN_STATE_IDLE);
        CharacterAttribute attribute;
        attribute.Life = life;
        attribute.LifeRate = 1.0f;
        // The buffed attributes start as a copy of the base ones, so the fighter has valid numbers
        // before the first updateBuff(). The current life is set to the maximum separately.
        brain->setBaseAttribute(attribute);
        brain->setBuffedAttribute(attribute);
        brain->setCurrentLifePoint(life);
        // Registered last, when id, position, side and life are all set, because from here on the
        // world can find the fighter and work with it.
        world->registerBrain(brain);
        return brain;
    }

    // Resets all that could carry over from an earlier run, namely the records, the results, the
    // clock and the random source, before the battle starts. Leaving out any of them could make
    // the second run differ although the seed is the same.
    Battle fight(long seed) {
        Battle run;
        GameModeRecords::destroyForTest();
        runAdventure(1, 1);
        results.clear();
        app.clock().set(1000.0);
        RandomSource::getInstance()->seed(seed);
        // Only the setup is handed over here; the two groups are spawned later, when the world
        // calls the inner functions.
        configure = [&run](TestWorld* world) {
            world->journal = &run.journal;
            world->playerGroup = [](TestWorld* w) {
                std::vector<EffectsFixtureBrain*> team;
                for (int i = 0; i < 3; ++i) {
                    EffectsFixtureBrain* brain = spawn(w, i, false, i, 80.0f + 60 * i, 2000.0f);
                    brain->provide = 20;
                    brain->damage = 400;
                    brain->recover = 8.0f;
                    team.push_back(brain);
                }
                // The effects are spread over the team: the first fighter has the shield and the
                // second the gut, while the healing skill belongs to the world and aims at no
                // particular animal type.
                team[0]->setupDefendSkill(VariantList{VariantMap{{"ClassName", "DefendSkillShieldHitCount"},
                                                                 {"CurveID", 4},
                                                                 {"SkillID", 0},
                                                                 {"CrackRate", 0.5f},
                                                                 {"BrokeTurnCount", 3},
                                                                 {"BattleLabelName", "Shield"}}});
                team[1]->setupEquipment(VariantMap{{"ClassName", "EquipmentGut"}});
                auto* healing = dynamic_cast<LeaderSkill*>(GameFactory::CreateClass("LeadderSkillTurnHealth"));
                // The skill gets its world before its properties are read and it is registered.
                healing->setGameLayer(w);
                healing->setupWithProp(VariantMap{{"SkillClass", "LeadderSkillTurnHealth"},
                                                  {"TargetAnimalType", -1},
                                                  {"BuffArray", VariantList{}},
                                                  {"AddHealthPoint", 25.0f}},
                                       false);
                w->registerLeaderSkill(healing);
            };
            // The poison names fighter 0 as its sender, so the player's group must already have
            // been spawned when this one is built.
            world->aiGroup = [](TestWorld* w) {
                for (int i = 0; i < 3; ++i) {
                    EffectsFixtureBrain* brain = spawn(w, 3 + i, true, i, 380.0f + 60 * i, 900.0f);
                    brain->provide = 20;
                    brain->damage = 150;
                    brain->recover = 10.0f;
                    // Poisoned by the first of the player's side, counted at each of its turn ends.
                    brain->generateNormalBuff(
                        VariantMap{{"ClassName", "TurnBuffPoison"},
                                   {"BuffID", 5},
                                   {"BuffRunType", 1},
                                   {"MaxTurnCount", 3},
                                   {"PoisonDamage", VariantMap{{"CurveID", 2}, {"SkillSlot", 0}}}},
                        w->findBrainByID(0));
                }
            };
        };
        startBattle();
        // Ends with the first result. The frame limit keeps a battle that never finishes from
        // hanging the test; results then stays empty and the test's first ASSERT fails.
        while (results.empty() && run.frames < 20000) {
            app.step();
            ++run.frames;
        }
        return run;
    }
    static int count(const Battle& run, const std::string& prefix) {
        int n = 0;
        // Searching backwards from position 0 can only match at the start of the line, so this is
        // a test for the prefix. The bool adds 1 for each match.
        for (const std::string& line : run.journal) n += line.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(EffectsReplayTest, PoisonShieldGutAndALeaderSkillStillReplayTheSameBattle) {
    const Battle first = fight(42);
    // Exactly one result, and a win. It also shows that the battle ended by itself and not at the
    // frame limit, where two runs of equal length would mean little.
    ASSERT_EQ(results, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_GT(count(first, "poison 3 20"), 0) << "the sender's skill number hits at the player's turn ends";
    EXPECT_LE(count(first, "poison "), 9) << "three turn ends for each of three enemies at most";
    // The same seed again in the same process. Comparing the journals as well as the frames
    // catches runs that take equally long but differ in a single hit.
    const Battle second = fight(42);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.journal, second.journal);
}

}  // namespace
