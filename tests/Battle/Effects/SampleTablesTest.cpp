// The shipped sample tables build every effect they name, one row per kind.

#include <set>
#include <string>

#include "Battle/Effects/ChallengeCondition.h"
#include "Battle/Effects/DefendSkill.h"
#include "Battle/Effects/Equipment.h"
#include "Battle/Effects/LeaderAttributeBuffBomb.h"
#include "EffectsFixture.h"

namespace {

// Adds the sample data to the effects fixture. The base SetUp runs first, then useSampleData, so
// the tests below read every table through DataManager by its file name and build their objects
// from its rows.
class SampleTablesTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        useSampleData();
    }
    static const VariantList& table(const char* name) { return DataManager::getInstance()->getArrayByFileName(name); }
    // The class named by the key of every row, each row building one.
    static std::set<std::string> classesOf(const VariantList& rows, const char* key) {
        // A set, so repeated class names collapse and row order does not matter. Comparing it with
        // a list of names tells which kinds occur, not how often.
        std::set<std::string> names;
        for (const Variant& row : rows) names.insert(row.at(key).asString());
        return names;
    }
};

TEST_F(SampleTablesTest, TheBuffTablesHoldOneRowPerKindAndEveryRowBuildsItsBuff) {
    EffectsBrain* sender = fighter(false);
    EffectsBrain* target = fighter(true);
    const VariantList& buffs = table("BuffList.plist");
    EXPECT_EQ(classesOf(buffs, "ClassName"),
              (std::set<std::string>{"AttributeBuff", "TurnBuff", "TurnBuffArmorBreak", "TurnBuffDamageReduce",
                                     "TurnBuffParalyze", "TurnBuffPoison", "TurnBuffStun"}));
    // The row's position is its buff ID: DamageBuffID 0 must build the class named by row 0, so
    // inserting or reordering rows renumbers the buffs.
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        CombatInfo hit;
        hit.DamageBuffID = static_cast<int>(i);
        AttributeBuff* buff = target->generateBehitBuff(hit, sender);
        // Stops the test before the next line reads through a null pointer, and prints the row
        // that built nothing.
        ASSERT_NE(buff, nullptr) << i;
        EXPECT_EQ(buff->getBuffClassName(), buffs[i].at("ClassName").asString());
    }
    const VariantList& leaderBuffs = table("LeaderBuffList.plist");
    EXPECT_EQ(classesOf(leaderBuffs, "ClassName"),
              (std::set<std::string>{"LeaderAttributeBuff", "LeaderAttributeBuffBomb"}));
    for (std::size_t i = 0; i < leaderBuffs.size(); ++i)
        EXPECT_NE(target->generateLeaderBuff(static_cast<int>(i)), nullptr);
    // Needs the loop above to have run: one of its rows is a LeaderAttributeBuffBomb, and
    // generating that row is what gives the target its bomb.
    ASSERT_NE(target->getLeaderBuffBomb(), nullptr);
    EXPECT_FALSE(target->getLeaderBuffBomb()->getBulletDesc().empty());
}

TEST_F(SampleTablesTest, TheLeaderSkillTableNamesEveryKindAndTheAnimalsLeaderSkillsExist) {
    const VariantList& skills = table("LeaderSkillList.plist");
    // Derived from the factory's registered names, so a newly registered leader skill without a
    // table row fails here. LeadderSkillTurnHealth does not begin with LeaderSkill, so the prefix
    // test would pass it over and it is matched by its full name.
    std::set<std::string> expected;
    for (const std::string& name : GameFactory::classNames())
        if (name.rfind("LeaderSkill", 0) == 0 || name == "LeadderSkillTurnHealth") expected.insert(name);
    // Pins the derived set to 20 names. A kind dropped from both the factory and the table would
    // leave the two sets equal and go unnoticed in the next check.
    EXPECT_EQ(expected.size(), 20u);
    EXPECT_EQ(classesOf(skills, "SkillClass"), expected);
    for (const Variant& row : skills) {
        auto* skill = dynamic_cast<LeaderSkill*>(GameFactory::CreateClass(row.at("SkillClass").asString()));
        // The cast gives null both when nothing was created and when the created object is not a
        // LeaderSkill.
        ASSERT_NE(skill, nullptr);
        skill->setGameLayer(world);
        skill->setupWithProp(row.asMap(), false);
        // Brain buff IDs are row positions in LeaderBuffList.plist, so with five rows 4 would be
        // the highest usable ID.
        for (const Variant& id : skill->getBrainBuffList())
            EXPECT_LT(id.asInt(), static_cast<int>(table("LeaderBuffList.plist").size()));
    }
    for (const Variant& animal : table("Animal_ID.plist"))
        for (const Variant& lead : animal.at("LeadSkill").asList())
            EXPECT_LT(lead.at("LeadSkillID").asInt(), static_cast<int>(skills.size()));
}

TEST_F(SampleTablesTest, EquipmentRowsAndSetBonusesBuildTheirKindsAndTheTalentsAndMaterialsTheirHolders) {
    EffectsBrain* brain = fighter(false);
    for (const char* name : {"EquipmentList.plist", "EquipmentSetList.plist"}) {
        for (const Variant& row : table(name)) {
            brain->setupEquipment(row.asMap());
            // Each setupEquipment appends one piece, so the newest stands at count - 1: index 0
            // after the first row.
            Equipment* made = brain->equipment(brain->equipmentCount() - 1);
            EXPECT_EQ(GameFactory::canCreate(row.at("ClassName").asString()), true);
            EXPECT_EQ(made->getOwnerBrain(), brain);
        }
    }
    // Both tables were set up on the same brain, so its count is the sum of their rows.
    EXPECT_EQ(brain->equipmentCount(), table("EquipmentList.plist").size() + table("EquipmentSetList.plist").size());
    EXPECT_GE(classesOf(table("EquipmentList.plist"), "ClassName").size(), 9u);

    const VariantList& talents = table("TalentList.plist");
    ASSERT_FALSE(talents.empty());
    // A copy, because setupTalentAttribute changes the brain's base attribute and the check needs
    // the Damage from before it.
    const CharacterAttribute before = brain->getBaseAttribute();
    brain->setupTalentAttribute(0, 0);
    EXPECT_FLOAT_EQ(brain->getBaseAttribute().Damage, before.Damage + 10.0f);
    for (const Variant& material : table("MaterialList.plist"))
        EXPECT_EQ(material.at("ClassName").asString(), "Material");
}

TEST_F(SampleTablesTest, EverySampleAnimalBuildsItsDefendSkillsAndTheyCoverEveryKind) {
    std::set<std::string> kinds;
    for (const char* animal : {"Bramblefox", "Stonehorn", "Emberwing", "Gloomjaw"}) {
        for (const char* rare : {"A", "B", "C", "D"}) {
            const std::string name = std::string(animal) + rare + ".plist";
            SCOPED_TRACE(name);
            VariantMap row = DataManager::getInstance()->getDictionaryByFileName(name);
            const VariantList& list = lookup(row, "SkillDefend").asList();
            // With an empty list the count check below would hold as 0 == 0 without building a
            // skill.
            ASSERT_FALSE(list.empty());
            EffectsBrain* brain = fighter(false);
            brain->setupDefendSkill(list);
            // The count must match this file's list alone; skills of the animals before it must
            // not add up.
            EXPECT_EQ(brain->defendSkillCount(), list.size());
            for (const Variant& desc : list) kinds.insert(desc.at("ClassName").asString());
        }
    }
    kinds.insert("DefendSkillCondition");  // the base of the counting kinds
    std::set<std::string> expected;
    for (const std::string& name : GameFactory::classNames())
        if (name.rfind("DefendSkill", 0) == 0) expected.insert(name);
    // Equality works both ways: a registered DefendSkill kind that no animal uses fails, and so
    // does a class named in a file but not registered.
    EXPECT_EQ(kinds, expected);
}

TEST_F(SampleTablesTest, TheChallengeIndexHoldsARowOfEveryConditionKindAndEachBuildsItsCondition) {
    std::set<std::string> kinds;
    // The index is nested: the outer list holds stages, each stage is a list of levels, and each
    // level is a map naming its condition class.
    for (const Variant& stage : table("ChallengeIndex.plist")) {
        for (const Variant& level : stage.asList()) {
            const std::string className = level.at("ChallengeConditionClass").asString();
            kinds.insert(className);
            auto* condition = dynamic_cast<ChallengeCondition*>(GameFactory::CreateClass(className));
            ASSERT_NE(condition, nullptr) << className;
            condition->setupWithGameLayerAndCondition(world, level.asMap());
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"ChallengeCondition", "ChallengeConditionAttackCount",
                                            "ChallengeConditionMultiKill", "ChallengeConditionSpecificKill"}));
}

}  // namespace
