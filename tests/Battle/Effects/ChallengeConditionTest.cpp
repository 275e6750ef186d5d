/*
 * Builds challenge conditions from level rows by class name and checks where each gets its current
 * count and when that count meets its target. The keys go into a VariantMap, condition() has the
 * factory make the object and sets it up with the fixture's world, and the tests then read count
 * and match. The attack count comes from a brain handed over with setTargetBrain, while both kill
 * kinds read the world's death recorder, so the kills are recorded through that same world.
 */
#include "Battle/Effects/ChallengeCondition.h"
#include "Battle/Effects/ChallengeConditionMultiKill.h"
#include "Battle/Effects/ChallengeConditionSpecificKill.h"
#include "EffectsFixture.h"

namespace {

class ChallengeConditionTest : public EffectsFixture {
protected:
    // Built as the challenge world builds it from a level row.
    ChallengeCondition* condition(const VariantMap& row) {
        // The class name travels in the row itself. A name the factory cannot turn into a
        // ChallengeCondition fails here with that name in the message, and the set-up is skipped.
        const std::string className = lookup(row, "ChallengeConditionClass").asString();
        auto* made = dynamic_cast<ChallengeCondition*>(GameFactory::CreateClass(className));
        EXPECT_NE(made, nullptr) << className;
        if (made) made->setupWithGameLayerAndCondition(world, row);
        return made;
    }
    static VariantMap row(const char* className) { return VariantMap{{"ChallengeConditionClass", className}}; }
    GameDeathRecorder* recorder() const { return world->getGameDeathRecorer(); }
};

TEST_F(ChallengeConditionTest, WithoutATargetCountEveryKindMatchesAtOnce) {
    // Without the target count key the target is 0, and a current count of 0 already meets it
    // because a match means count >= target.
    for (const char* className : {"ChallengeCondition", "ChallengeConditionAttackCount", "ChallengeConditionMultiKill",
                                  "ChallengeConditionSpecificKill"}) {
        SCOPED_TRACE(className);
        ChallengeCondition* made = condition(row(className));
        EXPECT_EQ(made->getTargetCount(), 0);
        EXPECT_TRUE(made->isMatchCondition());
    }
}

TEST_F(ChallengeConditionTest, TheBaseConditionCountsZeroAndMatchesOnlyATargetOfZeroOrLess) {
    // The count stays 0 for each target: 0 >= -2 and 0 >= 0 match, 0 >= 1 does not.
    for (int target : {-2, 0, 1}) {
        VariantMap base = row("ChallengeCondition");
        base["ChallengeConditionTargetCount"] = target;
        ChallengeCondition* made = condition(base);
        made->setTargetBrain(fighter(false));
        EXPECT_EQ(made->getCurrentCount(), 0);
        EXPECT_EQ(made->isMatchCondition(), target <= 0) << target;
    }
}

TEST_F(ChallengeConditionTest, TheAttackCountFollowsItsTargetAndKeepsTheLastCountAfterItLeaves) {
    VariantMap attacks = row("ChallengeConditionAttackCount");
    attacks["ChallengeConditionTargetCount"] = 3;
    ChallengeCondition* made = condition(attacks);
    EffectsBrain* first = fighter(false);
    EffectsBrain* second = fighter(false);
    // The second fighter is never made the target. Its 9 would show up if the condition read
    // another brain of the same side.
    second->setattackCount(9);
    EXPECT_EQ(made->getCurrentCount(), 0) << "no target yet";
    made->setTargetBrain(first);
    first->setattackCount(2);
    EXPECT_EQ(made->getCurrentCount(), 2);
    EXPECT_FALSE(made->isMatchCondition());
    first->setattackCount(3);
    EXPECT_TRUE(made->isMatchCondition());

    world->destroyBrain(first);
    world->update(0.0f);
    // Cleared so that nothing further down reads a brain the world has let go.
    first = nullptr;
    EXPECT_EQ(made->getTargetBrain(), nullptr);
    EXPECT_EQ(made->getCurrentCount(), 3) << "remembered once the target has left";
    EXPECT_TRUE(made->isMatchCondition());

    made->setupWithGameLayerAndCondition(world, attacks);
    EXPECT_EQ(made->getCurrentCount(), 0) << "a new set-up forgets target and count";
}

TEST_F(ChallengeConditionTest, KillKindsReadThePlayersSideCountersAndZeroOutsideThem) {
    // Multi-kill counters 0 and 2 at 1 and 4, perfect kills 5, air kills 7.
    recorder()->addMultiKillAtIndex(0, false);
    for (int i = 0; i < 4; ++i) recorder()->addMultiKillAtIndex(2, false);
    for (int i = 0; i < 5; ++i) recorder()->addSingleKillByDeathType(GameDeathRecorder::DEATH_PERFECT, false);
    for (int i = 0; i < 7; ++i) recorder()->addSingleKillByDeathType(GameDeathRecorder::DEATH_AIR, false);
    EXPECT_EQ(recorder()->getMultiKillCountAtIndex(2, true), 0) << "nothing for the mirror side";

    struct Case {
        const char* className;
        Variant killType;  // null: no key
        int count;
    };
    // A missing key acts as -1 for multi-kills, which counts 0, but as 0 for specific kills, which
    // reads the air kills. Type 1 reads the perfect kills, and types out of range count 0.
    const Case cases[] = {
        {"ChallengeConditionMultiKill", Variant(2), 4},    {"ChallengeConditionMultiKill", Variant(0), 1},
        {"ChallengeConditionMultiKill", Variant(), 0},     {"ChallengeConditionMultiKill", Variant(6), 0},
        {"ChallengeConditionSpecificKill", Variant(1), 5}, {"ChallengeConditionSpecificKill", Variant(), 7},
        {"ChallengeConditionSpecificKill", Variant(3), 0}, {"ChallengeConditionSpecificKill", Variant(-1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + std::to_string(c.killType.asInt()));
        VariantMap kills = row(c.className);
        if (!c.killType.isNull()) kills["ChallengeConditionKillType"] = c.killType;
        // A target of 4 puts one case exactly on the limit: 4, 5 and 7 match, 1 and 0 do not.
        kills["ChallengeConditionTargetCount"] = 4;
        ChallengeCondition* made = condition(kills);
        EXPECT_EQ(made->getCurrentCount(), c.count);
        EXPECT_EQ(made->isMatchCondition(), c.count >= 4);
    }
    EXPECT_EQ(static_cast<ChallengeConditionMultiKill*>(condition(row("ChallengeConditionMultiKill")))->getKillType(),
              -1);
    EXPECT_EQ(
        static_cast<ChallengeConditionSpecificKill*>(condition(row("ChallengeConditionSpecificKill")))->getKillType(),
        0);
}

}  // namespace
