/*
 * Checks the plain data side of a fighter record: its attribute fields, the states that count as
 * airborne, the sums behind life rate and heals, and when a switch is possible. The Brain tests
 * start a HeadlessDirector first and drive a fresh Brain through its setters, with no physics
 * world or sprite. Maximum life comes from the buffed attribute, so the tests set that before the
 * current life.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Battle/Units/BehaviourTrigger.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/CharacterAttribute.h"
#include "engine/testkit/HeadlessDirector.h"

namespace {

TEST(CharacterAttributeTest, FieldsKeepTheirRecordOrderAndNames) {
    const std::vector<std::string> order = {
        "Damage",      "DamageRate",     "Armor",         "ArmorRate",        "Block",
        "BlockRate",   "Life",           "LifeRate",      "CritDamage",       "CritRate",
        "ApRecover",   "ApProvide",      "ApCost",        "RageIncreaseRate", "FloatFrameRate",
        "CritHitRate", "BuffEffectRate", "BuffEvadeRate", "MoveSpeedRate",
    };
    ASSERT_EQ(CharacterAttribute::fieldNames().size(), order.size());
    CharacterAttribute attribute;
    // Each field is written through its index with that index plus one, and the reads by name
    // below show that both ways reach the same storage: Life sits at index 6 and reads 7.
    for (int i = 0; i < CharacterAttribute::kFieldCount; ++i) {
        EXPECT_EQ(CharacterAttribute::fieldNames()[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(i)]);
        *attribute.field(i) = static_cast<float>(i + 1);
    }
    EXPECT_EQ(attribute.Damage, 1.0f);
    EXPECT_EQ(attribute.Life, 7.0f);
    EXPECT_EQ(attribute.ApProvide, 12.0f);
    EXPECT_EQ(attribute.MoveSpeedRate, 19.0f);
    // Valid indices run from 0 to kFieldCount - 1; one step past either end gives null, not a
    // neighbouring field.
    EXPECT_EQ(attribute.field(-1), nullptr);
    EXPECT_EQ(attribute.field(CharacterAttribute::kFieldCount), nullptr);
}

TEST(BrainRecordTest, OnlyFreezeAndTheThreeFloatStatesCountAsInTheAir) {
    engine::HeadlessDirector app;
    Brain* brain = Brain::create();
    for (int state = BRAIN_STATE_DEAD_END; state <= BRAIN_STATE_SPAWN; ++state) {
        brain->setCurrentBrainState(static_cast<BrainState>(state));
        const bool air = state == 3 || state == 5 || state == 6 || state == 7;
        EXPECT_EQ(brain->isInAir(), air) << "state " << state;
    }
}

TEST(BrainRecordTest, TheLifeRateReadsTheBuffedLife) {
    engine::HeadlessDirector app;
    Brain* brain = Brain::create();
    EXPECT_EQ(brain->getLifeRate(), 0.0f) << "no maximum before the first attribute rebuild";
    CharacterAttribute buffed;
    buffed.Life = 800.0f;
    buffed.LifeRate = 1.25f;
    brain->setBuffedAttribute(buffed);
    brain->setCurrentLifePoint(250.0f);
    // The maximum is Life times LifeRate, 800 * 1.25 = 1000, so 250 points are a quarter.
    EXPECT_FLOAT_EQ(brain->getLifeRate(), 0.25f);
}

TEST(BrainRecordTest, AHealTakesAtMostTheMissingLifeInWholePoints) {
    engine::HeadlessDirector app;
    Brain* brain = Brain::create();
    CharacterAttribute buffed;
    buffed.Life = 1000.0f;
    buffed.LifeRate = 1.0f;
    brain->setBuffedAttribute(buffed);
    brain->setCurrentLifePoint(959.4f);
    brain->addLife(100.0f);
    EXPECT_FLOAT_EQ(brain->getCurrentLifePoint(), 999.4f) << "40.6 missing heals 40";
    brain->setCurrentLifePoint(500.0f);
    brain->addLife(100.0f);
    // With 500 points missing the limit does not bite, and the full 100 is added.
    EXPECT_FLOAT_EQ(brain->getCurrentLifePoint(), 600.0f);
}

TEST(BrainRecordTest, SwitchingNeedsBothTriggers) {
    engine::HeadlessDirector app;
    Brain* brain = Brain::create();
    EXPECT_FALSE(brain->canSwitch());
    brain->setMainBehaviourTrigger(BehaviourTrigger::create());
    EXPECT_FALSE(brain->canSwitch());
    brain->setAuxiBehaviorTrigger(BehaviourTrigger::create());
    EXPECT_TRUE(brain->canSwitch());
    // Clearing a trigger takes the ability away again, so the answer follows the triggers held
    // now.
    brain->setMainBehaviourTrigger(nullptr);
    EXPECT_FALSE(brain->canSwitch());
}

}  // namespace
