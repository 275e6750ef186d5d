/*
 * Checks that materials and talents end up in a fighter's base attribute. Each test writes a
 * table, lets the fighter take an entry by index and compares the attribute before and after, then
 * sets up one object directly to see what it reads.
 */
#include "Battle/Effects/Material.h"
#include "Battle/Effects/Talent.h"
#include "EffectsFixture.h"

namespace {

class MaterialTalentTest : public EffectsFixture {};

TEST_F(MaterialTalentTest, ASlotAddsItsPieceCountTimesTheMaterialWithoutBlockAndAnEmptyRowAddsNothing) {
    writeTable("MaterialList.plist",
               VariantList{VariantMap{{"ClassName", "Material"},
                                      {"MaterialAttribute", VariantMap{{"MaterialArmor", 4.0f},
                                                                       {"MaterialBlock", 9.0f},
                                                                       {"MaterialBlockRate", 0.5f},
                                                                       {"MaterialLifeRecover", 3.0f},
                                                                       {"MaterialCritRate", 0.01f}}}},
                           VariantMap{{"ClassName", "Material"}}});
    EffectsBrain* brain = fighter(false);
    const CharacterAttribute before = brain->getBaseAttribute();
    // The first number picks the table row, the last is the piece count: 3 pieces of 4 Armor add
    // 12, and 0.01 CritRate becomes 0.03. The second call uses the row without a map, so its count
    // of 5 has nothing to multiply.
    brain->setupSlotMatAttribute(0, 2, 3);
    brain->setupSlotMatAttribute(1, 3, 5);
    const CharacterAttribute after = brain->getBaseAttribute();
    EXPECT_FLOAT_EQ(after.Armor, before.Armor + 12.0f);
    EXPECT_FLOAT_EQ(after.CritRate, before.CritRate + 0.03f);
    EXPECT_FLOAT_EQ(after.Block, before.Block);
    EXPECT_FLOAT_EQ(after.BlockRate, before.BlockRate);
    EXPECT_FLOAT_EQ(after.Life, before.Life);

    auto* material = Material::create();
    // Without a MaterialAttribute map each field has to read 0.
    material->setupWithProp(VariantMap{{"ClassName", "Material"}});
    const CharacterAttribute none = material->getMatAttribute();
    for (int i = 0; i < CharacterAttribute::kFieldCount; ++i) EXPECT_FLOAT_EQ(*none.field(i), 0.0f) << i;
}

TEST_F(MaterialTalentTest, ATalentReadsItsMapFieldByFieldAndTheFighterAddsItOnce) {
    writeTable("TalentList.plist",
               VariantList{VariantList{VariantMap{
                   {"ClassName", "Talent"},
                   {"TalentAttribute",
                    VariantMap{{"TalentDamage", 6.0f}, {"TalentMoveSpeedRate", 0.1f}, {"TalentBlock", 2.0f}}}}}});
    EffectsBrain* brain = fighter(false);
    const CharacterAttribute before = brain->getBaseAttribute();
    // The table is a list of lists, hence two indexes. The TalentBlock of 2 in the row does not
    // reach Block.
    brain->setupTalentAttribute(0, 0);
    EXPECT_FLOAT_EQ(brain->getBaseAttribute().Damage, before.Damage + 6.0f);
    EXPECT_FLOAT_EQ(brain->getBaseAttribute().MoveSpeedRate, before.MoveSpeedRate + 0.1f);
    EXPECT_FLOAT_EQ(brain->getBaseAttribute().Block, before.Block);

    auto* talent = Talent::create();
    // A negative value is kept as it is, and fields the map does not name stay 0.
    talent->setupWithProp(VariantMap{{"TalentAttribute", VariantMap{{"TalentApCost", -1.0f}}}});
    EXPECT_FLOAT_EQ(talent->getTalentAttribute().ApCost, -1.0f);
    EXPECT_FLOAT_EQ(talent->getTalentAttribute().Damage, 0.0f);
}

}  // namespace
