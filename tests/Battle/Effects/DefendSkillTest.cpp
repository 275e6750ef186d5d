/*
 * Equips fighters with defend skills built from description maps and checks the bonus, labels,
 * effects and broken state that follow from hits, attacks, life and turns. A test first writes the
 * skill value with writeSkillNumbers, then calls equip, changes a counter on the brain or the
 * world and runs step. Results are read from the skill, from the brain's buffed attribute and from
 * what the world has recorded. Loops call useEffectsWorld in each pass so that fighters, labels
 * and effects of one case do not reach the next.
 */
#include "Battle/Effects/DefendSkillAttackTimes.h"
#include "Battle/Effects/DefendSkillBehit.h"
#include "Battle/Effects/DefendSkillDebuffReduce.h"
#include "Battle/Effects/DefendSkillFloatReduce.h"
#include "Battle/Effects/DefendSkillHealth.h"
#include "Battle/Effects/DefendSkillKnockbackReduce.h"
#include "Battle/Effects/DefendSkillMagicReduce.h"
#include "Battle/Effects/DefendSkillMeleeReduce.h"
#include "Battle/Effects/DefendSkillRangeReduce.h"
#include "Battle/Effects/DefendSkillShieldHitCount.h"
#include "Battle/Effects/DefendSkillShieldMaxDamange.h"
#include "EffectsFixture.h"

namespace {

class DefendSkillTest : public EffectsFixture {
protected:
    // Builds the fighter's defend skills from the descriptions as its set-up
    // does and hands back the first.
    template <class Skill>
    Skill* equip(Brain* brain, const VariantMap& desc) {
        auto* testBrain = static_cast<TestBrain*>(brain);
        // A fighter may already carry skills, so the number before set-up is the index of the new
        // one.
        const std::size_t before = testBrain->defendSkillCount();
        brain->setupDefendSkill(VariantList{desc});
        EXPECT_EQ(testBrain->defendSkillCount(), before + 1);
        // Null when the factory made some other class than the one asked for.
        return dynamic_cast<Skill*>(testBrain->defendSkill(before));
    }
    static VariantMap counting(const char* className, const char* key) {
        // Three labels and three effect lists go with conditions 0, 1 and 2. They are entered at
        // counts 0, 2 and 5, as the first two thresholds are passed. AttributeID 1 sends the bonus
        // to Armor.
        return VariantMap{{"ClassName", className},
                          {"AttributeID", 1},
                          {"CurveID", 0},
                          {"SkillID", 0},
                          {key, VariantList{2, 5, 9}},
                          {"LabelNameList", VariantList{"Calm", "Angry", "Furious"}},
                          {"LocalVfxList", VariantList{VariantList{effect("calm")}, VariantList{effect("angry")},
                                                       VariantList{effect("furious")}}}};
    }
    static VariantMap shield(const char* className) {
        // The numbers of effects differ on purpose: two while whole, one when cracked, none once
        // broken. The effect count alone therefore tells which state the shield shows.
        return VariantMap{{"ClassName", className},
                          {"CurveID", 0},
                          {"SkillID", 0},
                          {"CrackRate", 0.5f},
                          {"BrokeTurnCount", 2},
                          {"BattleLabelName", "Shield"},
                          {"WorldVfxArray", VariantList{effect("shatter")}},
                          {"FullVfxDescList", VariantList{effect("full"), effect("glow")}},
                          {"CrackVfxDescList", VariantList{effect("crack")}}};
    }
    // The "Name" of the fighter's buff effects that are still drawn.
    static int labelsShown(const std::vector<std::string>& journal, const std::string& name) {
        int n = 0;
        // Matches whole journal lines, so a label shown twice counts twice, whether or not it is
        // still on screen.
        for (const std::string& line : journal) n += line == "label " + name;
        return n;
    }
};

TEST_F(DefendSkillTest, CountingSkillsStepTheirBonusAtEachThresholdWithOneLabelAndEffectPerStep) {
    writeSkillNumbers({10.0f});
    struct Case {
        const char* className;
        const char* key;
        // The setter is a member pointer so that both skills run through the same steps, each with
        // the counter it watches.
        void (Brain::*setCount)(int);
    };
    const Case cases[] = {{"DefendSkillAttackTimes", "AttackCountArray", &Brain::setattackCount},
                          {"DefendSkillBehit", "BehitCountArray", &Brain::setBehitCount}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        useEffectsWorld();
        EffectsBrain* brain = fighter(false);
        auto* skill = equip<DefendSkillCondition>(brain, counting(c.className, c.key));
        ASSERT_NE(skill, nullptr);
        // No condition has been worked out before the first tick; -1 makes even condition 0 count
        // as a change, which is how the first label gets shown.
        EXPECT_EQ(skill->getCurrentCondition(), -1);
        // Whatever the journal already holds is left out below, so only labels from the steps are
        // compared.
        const std::size_t labelsBefore = journal().size();
        struct Step {
            int count;
            float armor;
        };
        // The bonus is the condition times the skill value: from 2 on it is 1 * 10, from 5 on 2 *
        // 10. Reaching the last threshold of 9 adds nothing more, and neither does 30.
        for (const Step& s : {Step{0, 0.0f}, Step{1, 0.0f}, Step{2, 10.0f}, Step{4, 10.0f}, Step{5, 20.0f},
                              Step{9, 20.0f}, Step{30, 20.0f}}) {
            (brain->*c.setCount)(s.count);
            step({brain});
            SCOPED_TRACE(s.count);
            EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Armor, s.armor);
            EXPECT_EQ(skill->getRegisteredVfxCount(), 1u);
            EXPECT_EQ(brain->buffVfxCount(), 1u) << "the previous step's effect is gone";
        }
        const std::vector<std::string> all = journal();
        const std::vector<std::string> shown(all.begin() + static_cast<long>(labelsBefore), all.end());
        // Seven steps but three labels: a count that moves within the same condition shows nothing
        // new.
        EXPECT_EQ(shown, (std::vector<std::string>{"label Calm", "label Angry", "label Furious"}));
    }
}

TEST_F(DefendSkillTest, AConditionWithoutItsLabelOrEffectsShowsNothingButStillApplies) {
    writeSkillNumbers({10.0f});
    EffectsBrain* brain = fighter(false);
    VariantMap desc = counting("DefendSkillAttackTimes", "AttackCountArray");
    // Only condition 0 has a label now, and no condition has effects.
    desc["LabelNameList"] = VariantList{"Calm"};
    desc["LocalVfxList"] = VariantList{};
    auto* skill = equip<DefendSkillAttackTimes>(brain, desc);
    // The count is 5 before the first step, so the skill goes straight to condition 2. Calm is
    // never passed through, which is why the journal stays empty.
    brain->setattackCount(5);
    step({brain});
    EXPECT_EQ(skill->getCurrentCondition(), 2);
    EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Armor, 20.0f);
    EXPECT_EQ(skill->getRegisteredVfxCount(), 0u);
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(app.log().contains("condition 2 has no label"));
    EXPECT_TRUE(app.log().contains("condition 2 has no effects"));
}

TEST_F(DefendSkillTest, ACountingSkillWithoutThresholdsGivesNothing) {
    writeSkillNumbers({10.0f});
    EffectsBrain* brain = fighter(false);
    VariantMap desc = counting("DefendSkillBehit", "BehitCountArray");
    // With no thresholds to reach, even 40 hits leave the bonus at 0.
    desc.erase("BehitCountArray");
    equip<DefendSkillBehit>(brain, desc);
    brain->setBehitCount(40);
    step({brain});
    EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Armor, 0.0f);
}

TEST_F(DefendSkillTest, TheCountedFieldFollowsTheAttributeID) {
    writeSkillNumbers({10.0f});
    // Listed in the order of the AttributeID, so that the index of a field is the ID that selects
    // it.
    const float CharacterAttribute::*fields[] = {&CharacterAttribute::Damage, &CharacterAttribute::Armor,
                                                 &CharacterAttribute::ApRecover, &CharacterAttribute::CritRate,
                                                 &CharacterAttribute::CritDamage};
    // ID 5 lies one past the last field, so the loop below finds no match and expects 0 in all
    // five.
    for (int id = 0; id <= 5; ++id) {
        SCOPED_TRACE(id);
        useEffectsWorld();
        EffectsBrain* brain = fighter(false);
        VariantMap desc = counting("DefendSkillAttackTimes", "AttackCountArray");
        desc["AttributeID"] = id;
        auto* skill = equip<DefendSkillAttackTimes>(brain, desc);
        // Two attacks reach the first threshold only, which gives one step of 10.
        brain->setattackCount(2);
        step({brain});
        const CharacterAttribute bonus = skill->getDefendBuff();
        for (int field = 0; field < 5; ++field)
            EXPECT_FLOAT_EQ(bonus.*fields[field], field == id ? 10.0f : 0.0f) << "field " << field;
    }
}

TEST_F(DefendSkillTest, TheHealthSkillHoldsBelowItsShareOfTheBuffedMaximumAndWhenTheShareIsNotANumber) {
    writeSkillNumbers({25.0f});
    EffectsBrain* brain = fighter(false, 1000.0f);
    VariantMap desc{{"ClassName", "DefendSkillHealth"},
                    {"HealthRate", 0.3f},
                    {"AttributeID", 0},
                    {"LabelNameList", VariantList{"Steady", "Desperate"}},
                    {"LocalVfxList", VariantList{VariantList{}, VariantList{effect("rage")}}}};
    auto* skill = equip<DefendSkillHealth>(brain, desc);
    struct Step {
        float life;
        int condition;
        float damage;
    };
    // The limit is 0.3 * 1000 = 300, and the skill holds strictly below it: 299 does, exactly 300
    // does not. Going back to 300 before the drop to 10 makes the skill enter its condition twice.
    for (const Step& s :
         {Step{400.0f, 0, 0.0f}, Step{299.0f, 1, 25.0f}, Step{300.0f, 0, 0.0f}, Step{10.0f, 1, 25.0f}}) {
        SCOPED_TRACE(s.life);
        brain->setCurrentLifePoint(s.life);
        step({brain});
        EXPECT_EQ(skill->getCurrentCondition(), s.condition);
        EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Damage, s.damage);
    }
    // Once at 299 and again at 10.
    EXPECT_EQ(labelsShown(journal(), "Desperate"), 2);

    // With a maximum of 0 the share is 0 / 0, which is not a number and compares false with
    // everything. A plain test for share < rate would give condition 0 here, so the form of that
    // comparison matters.
    EffectsBrain* empty = fighter(false, 0.0f);
    auto* other = equip<DefendSkillHealth>(empty, desc);
    step({empty});
    EXPECT_EQ(other->getCurrentCondition(), 1) << "0 / 0";
}

TEST_F(DefendSkillTest, TheHealthSkillsAttributeIDPicksDamageOrArmorAndAnyOtherIDSetsNothing) {
    writeSkillNumbers({25.0f});
    struct Case {
        int id;
        float damage;
        float armor;
    };
    // With ID 2 the condition is still entered, as the check on getCurrentCondition demands, but
    // no field receives the 25.
    for (const Case& c : {Case{0, 25.0f, 0.0f}, Case{1, 0.0f, 25.0f}, Case{2, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.id);
        useEffectsWorld();
        EffectsBrain* brain = fighter(false, 1000.0f);
        auto* skill = equip<DefendSkillHealth>(
            brain, VariantMap{{"ClassName", "DefendSkillHealth"}, {"HealthRate", 0.3f}, {"AttributeID", c.id}});
        // 100 / 1000 = 0.1 lies below the rate of 0.3; the 900 further down lies above it.
        brain->setCurrentLifePoint(100.0f);
        step({brain});
        ASSERT_EQ(skill->getCurrentCondition(), 1);
        const CharacterAttribute bonus = skill->getDefendBuff();
        EXPECT_FLOAT_EQ(bonus.Damage, c.damage);
        EXPECT_FLOAT_EQ(bonus.Armor, c.armor);
        EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Armor, c.armor);
        brain->setCurrentLifePoint(900.0f);
        step({brain});
        EXPECT_FLOAT_EQ(skill->getDefendBuff().Armor, 0.0f) << "gone above the share";
    }
}

TEST_F(DefendSkillTest, ReductionsTakeTheirRateFromTheSkillValueOrTheirKey) {
    writeSkillNumbers({0.5f});
    EffectsBrain* brain = fighter(false);
    // The skill value 0.5 and the two rate keys 0.7 and 0.6 all differ, so each result shows its
    // source. Float and knockback read their own key, the other four read the skill value.
    VariantMap base{{"CurveID", 0},
                    {"SkillID", 0},
                    {"FloatReduceRate", 0.7f},
                    {"KnockbackReduceRate", 0.6f},
                    {"BattleLabelName", "Guard"},
                    {"WorldVfxArray", VariantList{effect("spark")}},
                    {"AttributeBuff", VariantMap{{"BuffArmor", 3.0f}, {"BuffBlock", 9.0f}}}};
    // Works on a copy, so each skill starts from the same keys with only its class name added.
    auto with = [&](const char* className) {
        VariantMap desc = base;
        desc["ClassName"] = className;
        return desc;
    };
    EXPECT_FLOAT_EQ(equip<DefendSkillDebuffReduce>(brain, with("DefendSkillDebuffReduce"))->getDebuffReduceRate(),
                    0.5f);
    EXPECT_FLOAT_EQ(equip<DefendSkillMagicReduce>(brain, with("DefendSkillMagicReduce"))->getMagicReduceRate(), 0.5f);
    EXPECT_FLOAT_EQ(equip<DefendSkillMeleeReduce>(brain, with("DefendSkillMeleeReduce"))->getMeleeReduceRate(), 0.5f);
    EXPECT_FLOAT_EQ(equip<DefendSkillRangeReduce>(brain, with("DefendSkillRangeReduce"))->getRangeReduceRate(), 0.5f);
    EXPECT_FLOAT_EQ(equip<DefendSkillFloatReduce>(brain, with("DefendSkillFloatReduce"))->getFloatReduceRate(), 0.7f);
    auto* knockback = equip<DefendSkillKnockbackReduce>(brain, with("DefendSkillKnockbackReduce"));
    EXPECT_FLOAT_EQ(knockback->getKnockbackReduceRate(), 0.6f);
    EXPECT_EQ(knockback->getLabelName(), "Guard");
    EXPECT_EQ(knockback->getWorldVfxDesc().size(), 1u);
    // Refreshes the totals directly; no frame is needed for the attribute buffs.
    brain->updateBuff();
    EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Armor, 18.0f) << "six skills of 3 armour";
    // BuffBlock stands in the description of all six, yet none of its 9 arrives.
    EXPECT_FLOAT_EQ(brain->getBuffedAttribute().Block, 0.0f);
}

TEST_F(DefendSkillTest, AHitCountShieldCracksAtItsRateAndBreaksAtItsLimitPlayingItsWorldEffectsOnce) {
    writeSkillNumbers({4.9f});
    EffectsBrain* brain = fighter(false);
    auto* skill = equip<DefendSkillShieldHitCount>(brain, shield("DefendSkillShieldHitCount"));
    // 4.9 is cut to 4, not rounded to 5. The crack rate of 0.5 then puts the crack at 2 hits.
    EXPECT_EQ(skill->getHitLimit(), 4);
    EXPECT_EQ(skill->getRegisteredVfxCount(), 2u) << "the full effects at once";
    struct Step {
        int hits;
        bool cracked;
        bool broken;
        std::size_t effects;
    };
    // At 2 hits the two full effects give way to the one crack effect, and at 4 that one goes too.
    // The fifth hit meets a shield already broken and must not play the world effects again.
    for (const Step& s : {Step{1, false, false, 2}, Step{2, true, false, 1}, Step{3, true, false, 1},
                          Step{4, true, true, 0}, Step{5, true, true, 0}}) {
        SCOPED_TRACE(s.hits);
        brain->setBehitCount(s.hits);
        step({brain});
        EXPECT_EQ(skill->isCracked(), s.cracked);
        EXPECT_EQ(skill->getIsBroken(), s.broken);
        EXPECT_EQ(skill->getRegisteredVfxCount(), s.effects);
        // Compared with the brain's own number as well, so an effect dropped by the skill but left
        // on the fighter would be noticed.
        EXPECT_EQ(brain->buffVfxCount(), s.effects);
    }
    ASSERT_EQ(effectsWorld()->worldEffects.size(), 1u);
    EXPECT_EQ(lookup(effectsWorld()->worldEffects[0].desc, "Name").asString(), "shatter");
    EXPECT_EQ(effectsWorld()->worldEffects[0].layer, 1);
    EXPECT_EQ(effectsWorld()->worldEffects[0].position, brain->getCharacter()->getBodyPoint());
}

TEST_F(DefendSkillTest, AShieldsEffectsHideWhileItsOwnerAttacks) {
    writeSkillNumbers({4.0f});
    EffectsBrain* brain = fighter(false);
    auto* skill = equip<DefendSkillShieldHitCount>(brain, shield("DefendSkillShieldHitCount"));
    brain->setState(BRAIN_STATE_ATTACK);
    // Only the skill is ticked, so the state set by hand is all that decides. The effects are
    // hidden and not removed: the second loop finds them registered and visible again.
    skill->tick(kFrame);
    for (LocalVfx* effect : skill->getRegisteredVfx()) EXPECT_FALSE(effect->isVisible());
    brain->setState(BRAIN_STATE_RETREAT);
    skill->tick(kFrame);
    for (LocalVfx* effect : skill->getRegisteredVfx()) EXPECT_TRUE(effect->isVisible());
}

TEST_F(DefendSkillTest, BothShieldsBreakInTheFirstTickAfterTheOpposingSidesTurnCountReachesTheirs) {
    // Gives a hit limit and a maximum damage of 50. No hits are dealt here, so only the turn count
    // can break the shields.
    writeSkillNumbers({50.0f});
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror);
        useEffectsWorld();
        EffectsBrain* brain = fighter(mirror);
        auto* hitCount = equip<DefendSkillShieldHitCount>(brain, shield("DefendSkillShieldHitCount"));
        auto* maxDamage = equip<DefendSkillShieldMaxDamange>(brain, shield("DefendSkillShieldMaxDamange"));
        EXPECT_EQ(maxDamage->getMaxDamage(), 50);
        // The owner's side stands at 5, well past the BrokeTurnCount of 2, and must not matter.
        // The other side goes from 1 to 2 and breaks both shields on reaching the limit.
        effectsWorld()->setTurnCount(mirror, 5);
        effectsWorld()->setTurnCount(!mirror, 1);
        step({brain});
        EXPECT_FALSE(hitCount->getIsBroken());
        EXPECT_FALSE(maxDamage->getIsBroken());
        effectsWorld()->setTurnCount(!mirror, 2);
        step({brain});
        EXPECT_TRUE(hitCount->getIsBroken());
        EXPECT_TRUE(maxDamage->getIsBroken());
        EXPECT_EQ(maxDamage->getRegisteredVfxCount(), 0u);
        EXPECT_EQ(brain->buffVfxCount(), 0u);
        // One shatter effect from each of the two shields.
        EXPECT_EQ(effectsWorld()->worldEffects.size(), 2u);
    }
}

TEST_F(DefendSkillTest, AHitLimitOfZeroBreaksInTheFirstFrame) {
    // The limit is met by 0 hits, since 0 >= 0, so the shield breaks without being touched.
    writeSkillNumbers({0.0f});
    EffectsBrain* brain = fighter(false);
    auto* skill = equip<DefendSkillShieldHitCount>(brain, shield("DefendSkillShieldHitCount"));
    step({brain});
    EXPECT_TRUE(skill->getIsBroken());
}

TEST_F(DefendSkillTest, AMaxDamageShieldBrokenByPlayBrokeStopsItsEffectsAndPlaysItsWorldEffects) {
    writeSkillNumbers({100.0f});
    EffectsBrain* brain = fighter(true);
    auto* skill = equip<DefendSkillShieldMaxDamange>(brain, shield("DefendSkillShieldMaxDamange"));
    EXPECT_EQ(skill->getRegisteredVfxCount(), 2u);
    // Called directly, so the shield breaks without a hit and without a tick; effects and state
    // have to change within the call itself.
    skill->playBroke();
    EXPECT_TRUE(skill->getIsBroken());
    EXPECT_EQ(brain->buffVfxCount(), 0u);
    ASSERT_EQ(effectsWorld()->worldEffects.size(), 1u);
    // The fighter was made for the mirror side, and its world effect has to be mirrored with it.
    EXPECT_TRUE(effectsWorld()->worldEffects[0].mirrored);
}

TEST_F(DefendSkillTest, AnAreaChangeMendsTheShieldsAndRecomputesTheConditions) {
    writeSkillNumbers({4.0f});
    EffectsBrain* brain = fighter(false);
    auto* hitCount = equip<DefendSkillShieldHitCount>(brain, shield("DefendSkillShieldHitCount"));
    auto* maxDamage = equip<DefendSkillShieldMaxDamange>(brain, shield("DefendSkillShieldMaxDamange"));
    // The new variable hides the fixture's method of the same name already in its own initialiser,
    // so this-> is needed to reach the method.
    auto* counting = equip<DefendSkillBehit>(brain, this->counting("DefendSkillBehit", "BehitCountArray"));
    // Four hits break the hit count shield, whose limit is 4, and pass only the first threshold of
    // the counting skill, which gives condition 1.
    brain->setBehitCount(4);
    step({brain});
    // The hits do not break the maximum damage shield, so it is broken by hand to have both in
    // need of mending.
    maxDamage->playBroke();
    EXPECT_TRUE(hitCount->getIsBroken());
    EXPECT_EQ(counting->getCurrentCondition(), 1);

    brain->resetBrain();
    EXPECT_FALSE(hitCount->getIsBroken());
    EXPECT_FALSE(hitCount->isCracked());
    EXPECT_FALSE(maxDamage->getIsBroken());
    EXPECT_EQ(hitCount->getRegisteredVfxCount(), 2u);
    EXPECT_EQ(maxDamage->getRegisteredVfxCount(), 2u);
    // Back to -1 and not to 0, so that the next tick enters a condition anew and shows its label.
    EXPECT_EQ(counting->getCurrentCondition(), -1);
    EXPECT_EQ(counting->getRegisteredVfxCount(), 0u);
    // Two full effects for each mended shield and none from the counting skill.
    EXPECT_EQ(brain->buffVfxCount(), 4u);

    step({brain});
    EXPECT_FALSE(hitCount->getIsBroken()) << "the hits count again from 0";
    EXPECT_EQ(counting->getCurrentCondition(), 0);
    EXPECT_EQ(labelsShown(journal(), "Angry"), 1);
    // The first step went straight to condition 1, so this is the only time Calm has been shown.
    EXPECT_EQ(labelsShown(journal(), "Calm"), 1) << "shown again for the new area's first condition";

    // A whole shield is left as it is.
    const std::size_t effects = brain->buffVfxCount();
    // Setting up the full effects a second time would leave the fighter with duplicates, so the
    // number must not change.
    hitCount->resetDefendSkill();
    EXPECT_EQ(brain->buffVfxCount(), effects);
}

}  // namespace
