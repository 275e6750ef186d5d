/*
 * Checks how PlayerManager turns table rows into an animal's numbers: level, life, attack, armour,
 * recovery, gold and skill texts. SetUp writes a small set of tables, and the tests then ask for
 * values by animal id, with level and pieces passed in, or by list id, which takes them from an
 * added animal. Both ways rest on the band formula (init + level * add) * rate^level. The expected
 * numbers are worked out by hand from those tables, so a changed table value shifts results in
 * several tests. Two more tests cover the compiled bands and the check on table file names.
 */
#include <cstring>

#include "PlayerFixture.h"
#include "PlayerManager/AttributeBand.h"
#include "PlayerManager/AttributeBandCache.h"
#include "PlayerManager/TableFileName.h"

namespace {

// Kind 0 on the player's side:
//  rare 0: Life 1000.9 (flat), LifeRate 1, Armor 100 with ArmorRate 0,
//          Damage 100 on two bands, DamageRate 1, ApProvide 2.7;
// Kind 1: Life 100.5 growing 1.0 a level at rate 1.01 (single-precision case).
// Pieces: 0 life 10.5 / rate 0.1; 3 and 4 a set (effect 0: life 100, rate
// 0.05); 5 recovery 2.5 / rate 0.5 / 1 AP; 6 recovery rate only; 7 recovery
// -15 / rate 0.5.
class AttributeFormula : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // A band that reaches level 99 and adds nothing, so a value stays at its init from level 0
        // to 99. Level 100 finds no band, and the tests on the upper limit rest on that.
        const VariantList flat{band(99)};
        VariantMap normal = row({
            {"InitValue", VariantList{row({{"Life", 1000.9},
                                           {"LifeRate", 1.0},
                                           {"Armor", 100.0},
                                           {"ArmorRate", 0.0},
                                           {"Damage", 100.0},
                                           {"DamageRate", 1.0},
                                           {"ApProvide", 2.7}})}},
            {"DeltaValue", VariantList{row({{"Life", flat},
                                            {"LifeRate", flat},
                                            {"Armor", flat},
                                            {"ArmorRate", flat},
                                            {"Damage", VariantList{band(10, 5.0), band(99, 8.0, 1.01)}},
                                            {"DamageRate", flat},
                                            {"ApProvide", flat}})}},
        });
        VariantMap growing =
            row({{"InitValue", VariantList{row({{"Life", 100.5}, {"LifeRate", 1.0}})}},
                 {"DeltaValue", VariantList{row({{"Life", VariantList{band(99, 1.0, 1.01)}}, {"LifeRate", flat}})}}});
        VariantMap mirror = row({{"InitValue", VariantList{row({{"Damage", 200.0}})}},
                                 {"DeltaValue", VariantList{row({{"Damage", flat}})}}});
        VariantMap value = row({{"InitValue", VariantList{row({{"LifeRecover", 12.7}, {"SellPrice", 250.9}})}},
                                {"DeltaValue", VariantList{row({{"LifeRecover", VariantList{band(99, 1.0)}},
                                                                {"SellPrice", VariantList{band(50, 10.0)}}})}}});
        VariantMap noRecovery = row({{"InitValue", VariantList{row({{"LifeRecover", 0.0}})}},
                                     {"DeltaValue", VariantList{row({{"LifeRecover", flat}})}}});
        // The position in these lists is the animal id, and the position inside InitValue is the
        // rare step. Only step 0 is given, so a higher step tests a missing row.
        writeTable("AllAnimalAttribute.plist", row({{"NormalAttribute", VariantList{normal, growing}},
                                                    {"MirrorAttribute", VariantList{mirror}},
                                                    {"Value", VariantList{value, noRecovery}}}));

        auto piece = [](VariantMap attribute) { return row({{"EquipAttribute", attribute}}); };
        // The position in the list is the equipment id. The two empty pieces at 1 and 2 only hold
        // places, so that the set pieces get ids 3 and 4.
        writeTable(
            "EquipmentList.plist",
            VariantList{piece(row({{"EquipLife", 10.5}, {"EquipLifeRate", 0.1}})), piece({}), piece({}),
                        piece(row({{"EquipLife", 20.0}})), piece(row({{"EquipLife", 30.25}})),
                        piece(row({{"EquipLifeRecover", 2.5}, {"EquipLifeRecoverRate", 0.5}, {"EquipApProvide", 1}})),
                        piece(row({{"EquipLifeRecoverRate", 0.5}})),
                        piece(row({{"EquipLifeRecover", -15.0}, {"EquipLifeRecoverRate", 0.5}}))});
        writeTable("SetEquipList.plist",
                   VariantList{row({{"SetEquipmentID", VariantList{3, 4}}, {"SetEffectID", VariantList{0, 1}}})});
        writeTable("EquipmentSetList.plist",
                   VariantList{row({{"EquipAttribute", row({{"EquipLife", 100.0}, {"EquipLifeRate", 0.05}})}})});
        writeTable("MaterialList.plist",
                   VariantList{row({}), row({}),
                               row({{"MaterialAttribute", row({{"MaterialLife", 2.5}, {"MaterialLifeRate", 0.01}})}})});
        // Only the second slot points to a material with values, number 2. Slot counts of {0, 3,
        // 0, 0} therefore mean three units of it, while {5, 0, 0, 0} means five units of material
        // 0, whose row is empty.
        VariantList slots{row({{"MaterialID", 0}}), row({{"MaterialID", 2}}), row({{"MaterialID", 0}}),
                          row({{"MaterialID", 0}})};
        writeTable("Animal_ID.plist", VariantList{row({{"Name", "Fox"}, {"RareUnlockList", VariantList(9, slots)}}),
                                                  row({{"Name", "Owl"}})});
        writeTable("ExpList_0.plist", VariantList{0, 100, 250});
        writeTable("LvlUpList_0.plist", VariantList{0, 5, 9, 14});
        writeTable("PlayerExpList.plist", VariantList{row({{"PlayerExp", 0}, {"AnimalMaxLevel", 9}}),
                                                      row({{"PlayerExp", 50}, {"AnimalMaxLevel", 14}})});

        // The nesting is table row, then skill, then bands. Row 0 has three skills, the third of
        // which ends at level 10; row 1 has one skill that grows by 2 a level.
        VariantList skills;
        skills.push_back(VariantList{VariantList{row({{"level", 99}, {"InitValue", 0.25}})},
                                     VariantList{row({{"level", 99}, {"InitValue", 0.3}})},
                                     VariantList{row({{"level", 10}, {"InitValue", 2.0}, {"AddValue", 0.5}})}});
        skills.push_back(VariantList{VariantList{row({{"level", 99}, {"InitValue", 10.0}, {"AddValue", 2.0}})}});
        writeTable("SkillAttributeList.plist", skills);
        auto text = [](const char* en) { return row({{"en", en}}); };
        writeTable("LocalizationList.plist",
                   row({{"SKILL_A", text("Deals [0,F] more, takes [1,S] less, [2,D] hits[3,X]")},
                        {"SKILL_B", text("Heals [0,d] more")},
                        {"SKILL_BROKEN", text("Broken [0,F")}}));
    }

    // The ids in equip are rows of EquipmentList, with -1 for an empty place. Both vectors are
    // indexed without a check, so equip needs three entries and slots four.
    int hp(int animalID, int level, int rare, std::vector<int> equip, std::vector<int> slots = {0, 0, 0, 0}) {
        return pm().getAnimalHPByAnimalID(animalID, level, 0, rare, equip[0], equip[1], equip[2], slots[0], slots[1],
                                          slots[2], slots[3]);
    }
};

TEST_F(AttributeFormula, AnimalLevelsWalkTheExperienceList) {
    // Each case is experience, level, and experience still missing. Level n starts at entry n of
    // {0, 100, 250}: 100 is already level 1 with 250 - 100 = 150 to go, and 249 lacks 1. At the
    // last entry there is no next level, so 999 gives 0.
    const int cases[][3] = {{0, 0, 100}, {99, 0, 1}, {100, 1, 150}, {249, 1, 1}, {999, 2, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(pm().getAnimalLevelByAnimalID(0, c[0]), c[1]) << c[0];
        EXPECT_EQ(pm().getAnimalNextExpByAnimalID(0, c[0]), c[2]) << c[0];
    }
    pm().addAnimalByAnimalDesc(desc(0, 1, 100));
    EXPECT_EQ(pm().getAnimalLevelByListID(0), 1);
    // Level 1 reads entry 2 of LvlUpList, the one for the level to come.
    EXPECT_EQ(pm().getAnimalLevelUpFeatByListID(0), 9);
    EXPECT_EQ(pm().getPlayerMaxAnimalLevelByLevel(1), 14);
    EXPECT_EQ(pm().getPlayerMaxAnimalLevel(), 9);
}

TEST_F(AttributeFormula, TheBandFormulaTakesTheFirstBandReachingTheLevel) {
    struct Case {
        const char* key;
        bool mirror;
        int level, rare;
        float expected;
    };
    // Level 10 still belongs to the first band: 100 + 10 * 5 = 150. Level 11 uses the second,
    // whose add and rate count from level 0 and not from the end of the first band: (100 + 11 * 8)
    // * 1.01^11. Level 100 is past both and gives 0. At rare step 5 the init is 0 but the growth
    // still applies: 0 + 3 * 5 = 15.
    const Case cases[] = {
        {"Damage", false, 0, 0, 100.0f},
        {"Damage", false, 10, 0, 150.0f},
        {"Damage", false, 11, 0, 188.0f * 1.1156683f},
        {"Damage", false, 100, 0, 0.0f},
        {"Damage", true, 7, 0, 200.0f},
        {"BlockRate", false, 3, 0, 0.0f},  // missing key
        {"Damage", false, 3, 5, 15.0f},    // missing rare step: init 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " level " << c.level);
        EXPECT_NEAR(pm().getAttribute(c.key, 0, c.mirror, c.level, c.rare, 0), c.expected, 1e-3);
    }
}

TEST_F(AttributeFormula, TheBandFormulaIsComputedInSinglePrecision) {
    // (100.5 + 65) * 1.01^65 is 316.00015 exactly but 315.99997 in floats.
    EXPECT_LT(pm().getAttribute("Life", 1, false, 65, 0, 0), 316.0f);
    // Life is cut to a whole number, so a tiny rounding difference costs a full point. The same
    // formula in double would give 316 here.
    EXPECT_EQ(hp(1, 65, 0, {-1, -1, -1}), 315);
}

TEST_F(AttributeFormula, ValuesTruncateTheirInitAndReportAMissingBand) {
    // The init is cut before the growth is added: 12.7 becomes 12, and three levels of 1 make 15,
    // not 15.7. Gold follows the same way: 250 + 3 * 10 = 280.
    EXPECT_FLOAT_EQ(pm().getValue("LifeRecover", 0, 3, 0, 0), 15.0f);
    EXPECT_EQ(pm().getAnimalGoldByAnimalID(0, 3, 0, 0), 280);
    engine::LogCapture log;
    // The gold band ends at level 50. The result is 0 as for a worthless animal, so the log line
    // is what tells a hole in the table from a real 0.
    EXPECT_EQ(pm().getAnimalGoldByAnimalID(0, 60, 0, 0), 0);
    EXPECT_TRUE(log.contains("function:getValue"));
}

TEST_F(AttributeFormula, LifeArmourAndDamageTruncateAfterEveryStep) {
    struct Case {
        const char* what;
        std::vector<int> equip, slots;
        int life;
    };
    const Case cases[] = {
        {"bare", {-1, -1, -1}, {0, 0, 0, 0}, 1000},
        {"one piece with a rate", {0, -1, -1}, {0, 0, 0, 0}, 1111},
        // 1000 -> 1020 -> 1050 (not 1050.25) -> set 1150, rate 1.05 -> three
        // materials 1157 (not 1157.5), rate 1.08 -> 1249.
        {"set and slot materials", {3, 4, -1}, {0, 3, 0, 0}, 1249},
        {"a material without values adds nothing", {3, 4, -1}, {5, 0, 0, 0}, 1207},
    };
    // For the single piece, 1000.9 is cut to 1000, 10.5 more makes 1010, and 1010 * (1 + 0.1) is
    // 1111. Rates are summed and applied once at the end; multiplying piece by piece would change
    // the totals. In the last case life stays at 1150 with rate 1.05, and 1207.5 is cut to 1207.
    for (const Case& c : cases) EXPECT_EQ(hp(0, 0, 0, c.equip, c.slots), c.life) << c.what;
    // A rate of 0 multiplies the value away.
    EXPECT_EQ(pm().getAnimalDefendByAnimalID(0, 5, 0, 0, 0, -1, -1, 0, 0, 0, 0), 0);
    EXPECT_EQ(pm().getAnimalAttackByAnimalID(0, 10, 0, 0, -1, -1, -1, 0, 0, 0, 0), 150);
}

TEST_F(AttributeFormula, RecoveryAppliesItsRateOnlyToAPositiveValue) {
    EXPECT_EQ(pm().getAnimalRecoverByAnimalID(0, 0, 0, 0, -1, -1, -1, 0, 0, 0, 0), 12);
    EXPECT_EQ(pm().getAnimalRecoverByAnimalID(0, 0, 0, 0, 5, -1, -1, 0, 0, 0, 0), 21);  // int(1.5 * 14)
    // Animal 1 has a recovery of 0 and piece 6 brings only a rate, so there is nothing to
    // multiply.
    EXPECT_EQ(pm().getAnimalRecoverByAnimalID(1, 0, 0, 0, 6, -1, -1, 0, 0, 0, 0), 0);
    // Below 1 the value itself comes back: int(12.7) - 15, no rate.
    EXPECT_EQ(pm().getAnimalRecoverByAnimalID(0, 0, 0, 0, 7, -1, -1, 0, 0, 0, 0), -3);
}

TEST_F(AttributeFormula, ActionPointsCountOnlyTheWornPieces) {
    // The 9s fill all four slots to show that slot materials add no action points. The base of 2.7
    // is cut to 2, and piece 5 counts each time it is worn: 2 + 1 + 1 = 4 below.
    EXPECT_EQ(pm().getAnimalAPProvideByAnimalID(0, 0, 0, 0, -1, -1, -1, 9, 9, 9, 9), 2);
    EXPECT_EQ(pm().getAnimalAPProvideByAnimalID(0, 0, 0, 0, 5, -1, 5, 0, 0, 0, 0), 4);
}

TEST_F(AttributeFormula, OwnedAnimalsUseTheirLevelEquipmentAndSlots) {
    // The second argument is the unique id of the piece. The animal names 500 and 501, which lead
    // back to equipment ids 3 and 4 and so to the set bonus.
    pm().addEquipmentByEquipID(3, 500);
    pm().addEquipmentByEquipID(4, 501);
    pm().addAnimalByAnimalDesc(desc(0, 1, 100, 0, 0, {500, 501, -1}, {0, 3, 0, 0}));
    EXPECT_EQ(pm().getAnimalHPByListID(0), 1249);
    // Experience 100 is level 1, so growing values are one step above their init: attack 100 + 5,
    // recovery 12 + 1, gold 250 + 10. Life is flat and equals the level 0 case.
    EXPECT_EQ(pm().getAnimalAttackByListID(0), 105);
    EXPECT_EQ(pm().getAnimalRecoverByListID(0), 13);
    EXPECT_EQ(pm().getAnimalGoldByListID(0), 260);
    EXPECT_EQ(pm().getAnimalAPProvideByListID(0), 2);

    int life = -7, attack = -7, defend = -7, recover = -7;
    // Level 100 has no band, so the call refuses and leaves life alone, which the start value of
    // -7 makes visible. A caller must look at the result before using the outputs.
    EXPECT_FALSE(pm().getAnimalAttribute(0, 100, life, attack, defend, recover));
    EXPECT_EQ(life, -7);
    // The level passed in replaces the animal's own level 1, while its pieces and slots still
    // count: attack 100 + 10 * 5, recovery 12 + 10.
    EXPECT_TRUE(pm().getAnimalAttribute(0, 10, life, attack, defend, recover));
    EXPECT_EQ(life, 1249);
    EXPECT_EQ(attack, 150);
    EXPECT_EQ(defend, 0);
    EXPECT_EQ(recover, 22);

    // The gain is level 2 less level 1: attack 110 - 105, recovery 14 - 13. Life held 1249 before
    // the call, so its 0 must have been written.
    EXPECT_TRUE(pm().calculateAnimalAttributeDiffByListID(0, life, attack, defend, recover));
    EXPECT_EQ(life, 0);
    EXPECT_EQ(attack, 5);
    EXPECT_EQ(recover, 1);
}

TEST_F(AttributeFormula, AllFourOwnedValuesAtOnceMatchTheirOwnGetters) {
    pm().addEquipmentByEquipID(3, 500);
    pm().addEquipmentByEquipID(4, 501);
    pm().addEquipmentByEquipID(5, 502);
    pm().addAnimalByAnimalDesc(desc(0, 1, 100, 0, 0, {500, 501, -1}, {0, 3, 0, 0}));  // a set and a slot
    pm().addAnimalByAnimalDesc(desc(0, 2, 0, 0, 0, {502, -1, -1}, {0, 0, 0, 0}));     // recovery piece
    pm().addAnimalByAnimalDesc(desc(1, 3, 0, 0, 0, {-1, -1, -1}, {0, 0, 0, 0}));      // another kind, bare
    // The three animals differ in set, slots, recovery piece and kind, so the combined call has to
    // agree with the single getters on each of these inputs.
    for (int listID = 0; listID < 3; ++listID) {
        SCOPED_TRACE(listID);
        int life = -7, attack = -7, defend = -7, recover = -7;
        EXPECT_TRUE(pm().getAnimalAttributesByListID(listID, life, attack, defend, recover));
        EXPECT_EQ(life, pm().getAnimalHPByListID(listID));
        EXPECT_EQ(attack, pm().getAnimalAttackByListID(listID));
        EXPECT_EQ(defend, pm().getAnimalDefendByListID(listID));
        EXPECT_EQ(recover, pm().getAnimalRecoverByListID(listID));
    }
    // Agreement would also hold if both sides were wrong in the same way, so two values are pinned
    // to numbers worked out by hand.
    int life = -7, attack = -7, defend = -7, recover = -7;
    EXPECT_TRUE(pm().getAnimalAttributesByListID(0, life, attack, defend, recover));
    EXPECT_EQ(life, 1249);
    EXPECT_EQ(recover, 13);
    // A list id past the end clears the outputs, unlike the refused level in getAnimalAttribute,
    // which leaves them.
    EXPECT_FALSE(pm().getAnimalAttributesByListID(3, life, attack, defend, recover));
    EXPECT_EQ(life + attack + defend + recover, 0);
}

TEST_F(AttributeFormula, KeptOwnedValuesAreComputedAgainAfterATableReloadAndForgottenWithTheStatus) {
    pm().addEquipmentByEquipID(3, 500);
    pm().addEquipmentByEquipID(4, 501);
    pm().addAnimalByAnimalDesc(desc(0, 1, 100, 0, 0, {500, 501, -1}, {0, 3, 0, 0}));
    int life = -7, attack = -7, defend = -7, recover = -7;
    EXPECT_TRUE(pm().getAnimalAttributesByListID(0, life, attack, defend, recover));
    EXPECT_EQ(life, 1249);
    EXPECT_EQ(pm().getKeptAnimalAttributeCount(), 1u);

    // The set's bonus doubled in a reloaded data set.
    writeTable("EquipmentSetList.plist",
               VariantList{row({{"EquipAttribute", row({{"EquipLife", 200.0}, {"EquipLifeRate", 0.05}})}})});
    // From here the value kept by the first call is out of date and must not be returned again.
    // With the set at 200 the steps give 1257 before the rate, and 1257 * 1.08 is cut to 1357.
    DataManager::getInstance()->resetDefaultConfigFiles();
    EXPECT_TRUE(pm().getAnimalAttributesByListID(0, life, attack, defend, recover));
    EXPECT_NE(life, 1249);
    EXPECT_EQ(life, pm().getAnimalHPByListID(0));

    VariantMap status{{"petlist", VariantList{desc(0, 1, 100)}}};
    // The loaded animal has the same kind, unique id and experience as the old one, so a kept
    // value could pass for its own. The count must therefore drop to 0.
    pm().loadPlayerStatus(status);
    EXPECT_EQ(pm().getKeptAnimalAttributeCount(), 0u);
}

TEST_F(AttributeFormula, NoGainIsComputedPastLevel98) {
    VariantList exp;
    for (int level = 0; level < 100; ++level) exp.push_back(level * 10);
    writeTable("ExpList_0.plist", exp);
    // Entry n of the list is n * 10, so these animals are at levels 98 and 99. From 98 the gain
    // reaches level 99, the last one the bands cover. From 99 it would need level 100, so the call
    // returns false and sets the outputs to 0, over the gain left by the first call.
    pm().addAnimalByAnimalDesc(desc(0, 1, 980));
    pm().addAnimalByAnimalDesc(desc(0, 2, 990));
    int life = -7, attack = -7, defend = -7, recover = -7;
    EXPECT_TRUE(pm().calculateAnimalAttributeDiffByListID(0, life, attack, defend, recover));
    EXPECT_FALSE(pm().calculateAnimalAttributeDiffByListID(1, life, attack, defend, recover));
    EXPECT_EQ(life + attack + defend + recover, 0);
}

TEST_F(AttributeFormula, FixedPerRareTables) {
    // The first and last entries stand for rare -1 and 10, just outside the range, and must give
    // 0; hence the index rare + 1.
    const int skills[] = {0, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 0};
    const int colours[] = {0, 0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 0};
    for (int rare = -1; rare <= 10; ++rare) {
        EXPECT_EQ(PlayerManager::getAnimalSkillCountByRare(rare), skills[rare + 1]) << rare;
        EXPECT_EQ(PlayerManager::getAnimalColorRareByRare(rare), colours[rare + 1]) << rare;
    }
    const int levels[][2] = {{0, 49}, {1, 24}, {2, 24}, {3, 9}, {4, 0}, {-1, 0}};
    for (const auto& l : levels) EXPECT_EQ(PlayerManager::getAnimalSkillMaxLevelByAnimalLevel(49, l[0]), l[1]);
}

TEST_F(AttributeFormula, SkillNumbersAndTexts) {
    EXPECT_FLOAT_EQ(pm().getAnimalSkillNumber(0, 0, 5), 0.25f);
    // Skills grow by the same bands: 2.0 + 4 * 0.5 = 4. Level 11 is past this skill's only band
    // and row 7 does not exist, so both give 0.
    EXPECT_FLOAT_EQ(pm().getAnimalSkillNumber(0, 2, 4), 4.0f);
    EXPECT_FLOAT_EQ(pm().getAnimalSkillNumber(0, 2, 11), 0.0f);
    EXPECT_FLOAT_EQ(pm().getAnimalSkillNumber(7, 0, 1), 0.0f);

    struct Case {
        int row;
        const char* key;
        int level;
        bool gain;
        const char* text;
    };
    // A token names a skill of the row and a letter for its format. F prints 0.25 as 25%, S prints
    // one less the value, and D a whole number. The token with index 3 and letter X vanishes. With
    // gain set, SKILL_B shows the step of one level, 2, instead of 10 + 5 * 2 = 20. A token
    // without its closing bracket stays in the text.
    const Case cases[] = {
        // 1 - 0.3 in floats times 100 is 70, not 69.
        {0, "SKILL_A", 4, false, "Deals 25% more, takes 70% less, 4 hits"},
        {0, "SKILL_A", 4, true, ""},
        {1, "SKILL_B", 5, false, "Heals 20 more"},
        {1, "SKILL_B", 5, true, "Heals 2 more"},
        {0, "SKILL_BROKEN", 1, false, "Broken [0,F"},
        {0, "NO_SUCH_KEY", 1, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pm().getFinalAnimalSkillDescByAnimalID(c.row, c.key, c.level, c.gain), c.text) << c.key;
    }
}

TEST_F(AttributeFormula, CompiledBandsGiveTheBandsOwnValuesToTheBitAndAreReadAgainAfterATableReload) {
    // A band may leave out its AddValue or RateValue.
    VariantList bands{band(3, 2.5, 1.05), VariantMap{{"level", 7}, {"RateValue", 1.1}},
                      VariantMap{{"level", 20}, {"AddValue", 0.3}}, VariantMap{{"level", 40}}};
    AttributeBandCache cache;
    // The levels hit the last level of each band and the one after it, where a wrong choice of
    // band would show. Level 41 is past them all.
    for (int level : {0, 3, 4, 7, 8, 20, 21, 40, 41}) {
        float plain = -1.0f, compiled = -1.0f;
        const bool found = AttributeBand::evaluate(100.7f, bands, level, &plain);
        EXPECT_EQ(AttributeBand::evaluate(100.7f, cache.steps(bands), level, &compiled), found) << level;
        // Bits are compared because results are cut to whole numbers later: a difference in the
        // last digit can move a value by one, as with 315 and 316 above.
        EXPECT_EQ(std::memcmp(&plain, &compiled, sizeof plain), 0) << "level " << level;
    }
    // Lists are known by where they lie in the table cache, which only a
    // reload changes: a reload forgets them.
    bands[0] = band(3, 9.0, 1.0);
    // The element was replaced inside the same list, so the cache still answers with the old band.
    // After the reset the list is read again and gives (1 + 9) * 1 = 10. Code that edits a list
    // without a reload will not see its change here.
    float stale = 0.0f, fresh = 0.0f;
    AttributeBand::evaluate(1.0f, cache.steps(bands), 1, &stale);
    DataManager::getInstance()->resetDefaultConfigFiles();
    AttributeBand::evaluate(1.0f, cache.steps(bands), 1, &fresh);
    EXPECT_FLOAT_EQ(stale, (1.0f + 2.5f) * 1.05f);
    EXPECT_FLOAT_EQ(fresh, 10.0f);
}

TEST(TableFileNameTest, OnlyPlainNamesPass) {
    // One dot is allowed if there is text on both sides of it, and the extension may be missing.
    // Separators of either kind are refused, since they would turn the name into a path.
    const std::pair<const char*, bool> cases[] = {
        {"FoxA.plist", true},     {"fox_a-2.plist", true}, {"FoxA", true},        {"", false},
        {"../FoxA.plist", false}, {"a/b.plist", false},    {"a\\b.plist", false}, {"Fox..plist", false},
        {"Fox.A.plist", false},   {".plist", false},       {"Fox.", false},       {"Fox A.plist", false},
    };
    for (const auto& [name, plain] : cases) EXPECT_EQ(TableFileName::isPlain(name), plain) << name;
}

}  // namespace
