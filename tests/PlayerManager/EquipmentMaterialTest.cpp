/*
 * Checks the player's equipment and materials: wearing, selling, set effects, display stacks,
 * fusing, and getters for single table columns. Three kinds of number run through it. A list id is
 * a position in the player's own list and shifts when an earlier entry goes; an equipment or
 * material id is a row of a table; a unique id marks one owned piece, and animals name what they
 * wear by it. The first fixture has small rows for testing these rules, the second one full row
 * per table for telling the column getters apart.
 */
#include "PlayerFixture.h"

namespace {

class EquipmentMaterial : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        VariantList equipment;
        // Ids 0 to 5 run through the three types twice, so ids 0 and 3 share type 0. The price is
        // 100 + id, so a price tells which row was read.
        const int types[] = {0, 1, 2, 0, 1, 2};
        for (int id = 0; id < 6; ++id) {
            equipment.push_back(row({{"EquipType", types[id]},
                                     {"SellPrice", 100 + id},
                                     {"EquipAttribute", row({{"EquipLife", 10.5 * id}, {"EquipApProvide", id}})}}));
        }
        // Only row 0 gets a material to be fused from and a count. The other five rows lack both
        // columns, which the fusing test needs.
        equipment[0].asMutableMap()["EquipMaterialID"] = 20;
        equipment[0].asMutableMap()["EquipMaterialNum"] = 5;
        writeTable("EquipmentList.plist", equipment);
        // Set 0 has three pieces and set 1 has two, so that a complete set and three worn pieces
        // can be told apart. Piece 0 belongs to neither.
        writeTable("SetEquipList.plist",
                   VariantList{row({{"SetEquipmentID", VariantList{3, 4, 5}}, {"SetEffectID", VariantList{0, 1}}}),
                               row({{"SetEquipmentID", VariantList{1, 2}}, {"SetEffectID", VariantList{2, 3}}})});
        writeTable("EquipmentSetList.plist", VariantList{row({{"EquipAttribute", row({{"EquipArmor", 7.5}})}})});
        // Each row is a different stacking case: stacks of 10, a heart with stacks of 5, a stack
        // size of 0, and a row with no columns at all.
        writeTable("MaterialList.plist",
                   VariantList{row({{"MaxStackNum", 10},
                                    {"Price", 7},
                                    {"RareLevel", 2},
                                    {"MaterialAttribute", row({{"MaterialLife", 3.5}})}}),
                               row({{"MaxStackNum", 5}, {"IsHeart", true}}), row({{"MaxStackNum", 0}}), row({})});
    }

    // Animals with UniqueIDs 1 and 2, pieces with UniqueIDs 10 (id 0),
    // 20 (id 1) and 30 (id 3).
    void ownSome() {
        // The animals name unique ids that are not owned yet, so the link from slot to piece is
        // followed when it is asked for, not when the animal is added. The pieces land at
        // positions 0, 1 and 2 with equipment ids 0, 1 and 3; only the third has a position that
        // differs from its id.
        pm().addAnimalByAnimalDesc(desc(0, 1, 0, 0, 0, {10, 20, -1}));
        pm().addAnimalByAnimalDesc(desc(0, 2, 0, 0, 0, {30, -1, -1}));
        pm().addEquipmentByEquipID(0, 10);
        pm().addEquipmentByEquipID(1, 20);
        pm().addEquipmentByEquipID(3, 30);
    }
    // Reads the stored slot entry itself, a unique id or -1, so a test sees what was written
    // without the getters that resolve it. The list is indexed directly, so the animal must exist.
    int worn(int animalListID, int slot) {
        return lookup(pm().getAnimalList()[static_cast<std::size_t>(animalListID)].asMap(),
                      "AnimalEquip_" + std::to_string(slot))
            .asInt();
    }
};

TEST_F(EquipmentMaterial, SellingPiecesTakesThemOffTheirAnimals) {
    ownSome();
    // The numbers are list ids: 2 and 0 are the pieces with unique ids 30 and 10, and 7 is past
    // the end and changes nothing. Both slots must be emptied, or the animals would name pieces
    // nobody owns. Unique id 20 is left and moves from position 1 to 0.
    pm().removeEquip(VariantList{2, 0, 7});
    EXPECT_EQ(worn(0, 0), -1);
    EXPECT_EQ(worn(0, 1), 20);
    EXPECT_EQ(worn(1, 0), -1);
    ASSERT_EQ(pm().getEquipmentCount(), 1);
    EXPECT_EQ(pm().getEquipmentUniqueIDByListID(0), 20);
}

TEST_F(EquipmentMaterial, EquippingMovesAPieceBetweenAnimals) {
    ownSome();
    // A piece can be worn in one place only, so it leaves animal 0 as it goes to animal 1. There
    // it replaces unique id 30, which stays owned but is no longer worn.
    pm().equipItem(10, 1, 0);  // worn by animal 0 in the same slot
    EXPECT_EQ(worn(0, 0), -1);
    EXPECT_EQ(worn(1, 0), 10);
    // -1 means an empty slot, not a piece to be moved, so no other animal's slot may change
    // because of it.
    pm().equipItem(-1, 0, 1);  // empties, takes nothing off others
    EXPECT_EQ(worn(0, 1), -1);
    EXPECT_EQ(worn(1, 0), 10);
    pm().equipItem(20, 1, 3);  // no such slot: nothing written
    EXPECT_EQ(worn(1, 1), -1);
    engine::LogCapture log;
    // The target has to be checked before the piece is taken off its wearer. In the other order
    // animal 1 would lose it and nobody would receive it.
    pm().equipItem(10, 5, 0);  // no such animal: nobody changes
    EXPECT_EQ(worn(1, 0), 10);
    EXPECT_TRUE(log.contains("function:equipItem"));
}

TEST_F(EquipmentMaterial, WornPiecesResolveThroughTheirUniqueIDs) {
    ownSome();
    EXPECT_EQ(pm().getAnimalEquipListIDByListID(0, 1), 1);
    EXPECT_EQ(pm().getAnimalEquipByListID(0, 1), 1);
    // Position and equipment id are both 1 in the two checks above. This one tells them apart:
    // unique id 30 is at position 2 but has equipment id 3.
    EXPECT_EQ(pm().getAnimalEquipByListID(1, 0), 3);
    // An empty slot and, on the next line, a slot that does not exist both answer -1.
    EXPECT_EQ(pm().getAnimalEquipByListID(0, 2), -1);
    EXPECT_EQ(pm().getAnimalEquipListIDByListID(0, 3), -1);
    EXPECT_TRUE(pm().isEquipmentInUseByListID(2));
    pm().equipItem(-1, 1, 0);
    EXPECT_FALSE(pm().isEquipmentInUseByListID(2));
    // The result holds list ids, not equipment ids: the type 0 pieces have ids 0 and 3 and stand
    // at positions 0 and 2.
    EXPECT_EQ(pm().getEquipmentListByEquipType(0), (VariantList{0, 2}));
    EXPECT_EQ(pm().getEquipmentListIDByUniqueID(30), 2);
    EXPECT_EQ(pm().getEquipmentListIDByUniqueID(31), -1);
    EXPECT_EQ(pm().getEquipmentGoldByListID(2), 103);

    engine::LogCapture log;
    // -1 is the usual answer for "no piece", so passing it on is silent. List id 3 is one past the
    // last of the three pieces; it gives -1 too, but leaves a log line with the function's name.
    EXPECT_EQ(pm().getEquipmentIDByListID(-1), -1);
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(pm().getEquipmentIDByListID(3), -1);
    EXPECT_EQ(pm().getAnimalEquipByListID(4, 0), -1);
    EXPECT_TRUE(log.contains("function:getEquipmentIDByListID"));
    EXPECT_TRUE(log.contains("function:getAnimalEquipByListID"));
}

TEST_F(EquipmentMaterial, SetEffectsFollowTheCountOfWornPieces) {
    struct Case {
        VariantList worn, effects;
    };
    // Two worn pieces of a set bring its first effect and three bring the second as well. In {3,
    // 1, 2} set 1 is complete with its two pieces and still gives only effect 2, so the number
    // worn decides, not completeness. Order and gaps do not matter, as {-1, 5, 3} shows.
    const Case cases[] = {
        {{3, 4, 5}, {0, 1}},     {{3, 4, -1}, {0, -1}}, {{-1, 5, 3}, {0, -1}},
        {{3, -1, -1}, {-1, -1}}, {{3, 1, 2}, {2, -1}},  {{-1, -1, -1}, {-1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pm().computeEquipSetID(c.worn), c.effects);
        EXPECT_EQ(pm().computeEquipSetIDByEquipID_0(c.worn[0].asInt(), c.worn[1].asInt(), c.worn[2].asInt()),
                  c.effects);
    }
    EXPECT_EQ(pm().getEquipmentSetID(4), 0);
    EXPECT_EQ(pm().getEquipmentSetID(0), -1);
    EXPECT_EQ(pm().getEquipmentInSetIndex(5, 0), 2);
    EXPECT_EQ(pm().getEquipmentInSetIndex(5, 1), -1);
    EXPECT_EQ(pm().getEquipmentInSetIndex(5, -1), -1);
    // Pieces 4 and 5 stand at positions 1 and 2 of set 0, and 6 is one bit for each: 2 + 4. Piece
    // 0 is not in the set and adds nothing.
    EXPECT_EQ(pm().getEquipmentSetNumberByEquipID_0(0, 4, 5, 0), 6);
    EXPECT_EQ(pm().getEquipmentSetNumberByEquipID_0(3, 4, 5, -1), 0);
    // No piece is owned in this test, so the worn entries of this description are read as
    // equipment ids, not as unique ids. The second argument picks a slot: slot 1 holds piece 4 and
    // leads to set 0, slot 0 holds piece 0, which has no set. A description of three entries is
    // too short to name pieces and gives 0.
    const VariantList other = desc(0, 1, 0, 0, 0, {0, 4, 5});
    EXPECT_EQ(pm().getEquipmentSetNumberByAnimalDesc(other, 1), 6);
    EXPECT_EQ(pm().getEquipmentSetNumberByAnimalDesc(other, 0), 0);
    EXPECT_EQ(pm().getEquipmentSetNumberByAnimalDesc(VariantList{0, 1, 2}, 1), 0);
    EXPECT_FLOAT_EQ(pm().getEquipmentSetArmorByEquipSetID(0), 7.5f);
}

TEST_F(EquipmentMaterial, SlotsByRareStep) {
    // Steps 1, 3 and 6 each open one more slot. The values just outside 0 to 9 give 0.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {9, 3}, {10, 0}};
    for (const auto& [rare, slots] : cases) EXPECT_EQ(PlayerManager::getAnimalEquipCountByRare(rare), slots) << rare;
}

TEST_F(EquipmentMaterial, MaterialsAddSellAndSpend) {
    // The return value is the new total, not the amount added, so the next call gives 4 + 30 = 34.
    EXPECT_EQ(pm().addMaterialByMatID(0, 4), 4);
    EXPECT_EQ(pm().addMaterialByMatID(0, 30), 34);  // not capped by the stack size
    EXPECT_EQ(pm().addMaterialByMatID(1, 5), 5);
    EXPECT_EQ(pm().addMaterialByMatID(3, 2), 2);
    // Sell all 5 of material 1 and 30 of material 0 in one sale.
    pm().removeMaterial(VariantList{row({{"ListID", 1}, {"SellCount", 5}}), row({{"ListID", 0}, {"SellCount", 30}}),
                                    row({{"ListID", 8}, {"SellCount", 1}})});
    // Material 1 falls to 0 and its entry goes, which moves material 3 from position 2 to 1.
    // Material 0 keeps 34 - 30 = 4, and the sale entry for list id 8 matches nothing and is passed
    // over.
    ASSERT_EQ(pm().getMaterialList().size(), 2u);
    EXPECT_EQ(pm().getCountOfMaterialByMaterialID(0), 4);
    EXPECT_EQ(pm().getMaterialListIDByMaterialID(3), 1);
    EXPECT_EQ(pm().getCountOfMaterialByMaterialID(1), 0);
    EXPECT_EQ(pm().getMaterialListIDByMaterialID(1), -1);

    pm().removeMaterialByMaterialID(2, 1);  // not held: nothing happens
    EXPECT_EQ(pm().getMaterialList().size(), 2u);
    pm().removeMaterialByMaterialID(0, 3);
    EXPECT_EQ(pm().getCountOfMaterialByMaterialID(0), 1);
    // Only 1 is left and 3 are asked for. The entry is removed instead of going negative, and
    // material 3 moves up to position 0.
    pm().removeMaterialByMaterialID(0, 3);
    EXPECT_EQ(pm().getMaterialListIDByMaterialID(0), -1);
    EXPECT_EQ(pm().getMaterialIDByListID(0), 3);
    EXPECT_EQ(pm().getMaterialIDByListID(-1), -1);
}

TEST_F(EquipmentMaterial, DisplayStacksSplitByMaxStackNum) {
    // The list to display repeats an entry once per stack: 25 in stacks of 10 gives three, the
    // last one partly filled. A stack size of 0 has to be raised to 1 before it can divide the
    // count, so 3 items of material 2 give three stacks. A count of 0 gives none.
    pm().addMaterialByMatID(0, 25);  // stack 10
    pm().addMaterialByMatID(1, 0);   // heart, none left
    pm().addMaterialByMatID(2, 3);   // stack 0 counts as 1
    pm().addMaterialByMatID(1, 0);
    EXPECT_EQ(pm().getPartOfMaterialList(false), (VariantList{0, 0, 0, 2, 2, 2}));
    EXPECT_TRUE(pm().getPartOfMaterialList(true).empty());
    // Six hearts in stacks of 5 need two stacks. They sit at position 1 because the entry added
    // with a count of 0 was kept there, ahead of material 2.
    pm().addMaterialByMatID(1, 6);
    EXPECT_EQ(pm().getPartOfMaterialList(true), (VariantList{1, 1}));
    EXPECT_TRUE(pm().isMaterialHeartByListID(1));
    EXPECT_EQ(pm().getMaterialMaxStackNumByListID(0), 10);
    EXPECT_EQ(pm().getMaterialGoldByListID(0), 7);
    EXPECT_EQ(pm().getMaterialRareByListID(0), 2);
    EXPECT_FLOAT_EQ(pm().getMaterialLifeByMaterialID(0), 3.5f);
}

TEST_F(EquipmentMaterial, FusingNeedsTheWholeCountOfPieces) {
    // The total covers all six rows of the table, although only row 0 names what it is fused from.
    EXPECT_EQ(pm().getEquipmentFuseTotalCount(), 6);
    EXPECT_EQ(pm().getEquipmentIDbyMaterialPiece(20), 0);
    // Rows without the material column would read as material 0, so a search for 0 must not return
    // the first of them.
    EXPECT_EQ(pm().getEquipmentIDbyMaterialPiece(0), -1);
    // Material 20 has no row in MaterialList and can still be held and counted. Row 0 asks for 5,
    // so four are not enough and the fifth turns the answer to true.
    pm().addMaterialByMatID(20, 4);
    EXPECT_FALSE(pm().isEquipFuseAvaliable());
    pm().addMaterialByMatID(20, 1);
    EXPECT_TRUE(pm().isEquipFuseAvaliable());
}

TEST_F(EquipmentMaterial, ARowWithoutItsPieceOrItsCountNeverLightsTheFuseBadge) {
    writeTable("EquipmentList.plist",
               VariantList{row({{"EquipMaterialID", 20}, {"EquipMaterialNum", 5}}),
                           row({{"EquipMaterialID", 21}}),    // no count
                           row({{"EquipMaterialNum", 3}})});  // no piece: it would read as material 0
    // These amounts would satisfy the two incomplete rows if missing columns were read as 0: five
    // of material 21 against a need of 0, and five of material 0 against a need of 3.
    pm().addMaterialByMatID(21, 5);
    pm().addMaterialByMatID(0, 5);
    EXPECT_FALSE(pm().isEquipFuseAvaliable());
    pm().addMaterialByMatID(20, 5);
    EXPECT_TRUE(pm().isEquipFuseAvaliable()) << "the row with both still lights it";
}

// Every per-id getter reads its own column: one row holds a distinct value
// in every column, so a getter reading a misspelt or neighbouring key fails.
class ColumnGetters : public PlayerFixture {
protected:
    // Row 0 is empty and row 1 is full in each table, so a getter that ignores its id and reads
    // the first row finds nothing. It also supplies the case of missing columns.
    void SetUp() override {
        PlayerFixture::SetUp();
        // The values end in .5, which a float holds exactly, and a getter that cut its result to a
        // whole number would fail.
        const VariantMap equipAttribute{
            {"EquipLife", 1.5},        {"EquipLifeRate", 2.5},        {"EquipArmor", 3.5},
            {"EquipArmorRate", 4.5},   {"EquipDamage", 5.5},          {"EquipDamageRate", 6.5},
            {"EquipLifeRecover", 7.5}, {"EquipLifeRecoverRate", 8.5}, {"EquipApProvide", 9}};
        writeTable("EquipmentList.plist", VariantList{row({}), row({{"EquipmentName", "Thornhelm"},
                                                                    {"NameDesc", "Helm of thorns"},
                                                                    {"RareLevel", 11},
                                                                    {"EquipType", 2},
                                                                    {"OrderID", 13},
                                                                    {"AttackPoint", 14},
                                                                    {"DefencePoint", 15},
                                                                    {"SellPrice", 16},
                                                                    {"EquipAttribute", equipAttribute}})});
        writeTable("EquipmentSetList.plist", VariantList{row({}), row({{"EquipAttribute", equipAttribute}})});
        writeTable("MaterialList.plist",
                   VariantList{row({}), row({{"Name", "Ember"},
                                             {"RareLevel", 21},
                                             {"MaxStackNum", 22},
                                             {"IsHeart", true},
                                             {"OrderID", 23},
                                             {"Price", 24},
                                             {"Desc", "d0"},
                                             {"DescLine1", "d1"},
                                             {"DescLine2", "d2"},
                                             {"IsLuckDrawPaid", true},
                                             {"IsSpecialEvent", true},
                                             {"MaterialAttribute", row({{"MaterialLife", 31.5},
                                                                        {"MaterialLifeRate", 32.5},
                                                                        {"MaterialArmor", 33.5},
                                                                        {"MaterialArmorRate", 34.5},
                                                                        {"MaterialDamage", 35.5},
                                                                        {"MaterialDamageRate", 36.5},
                                                                        {"MaterialLifeRecover", 37.5},
                                                                        {"MaterialLifeRecoverRate", 38.5}})}})});
    }
};

TEST_F(ColumnGetters, EquipmentAndSetGettersReadTheirOwnColumns) {
    PlayerManager& p = pm();
    EXPECT_EQ(p.getEquipmentNameByEquipID(1), "Thornhelm");
    EXPECT_EQ(p.getEquipmentNameDescByEquipID(1), "Helm of thorns");
    const std::pair<int, int> ints[] = {
        {p.getEquipmentRareByEquipID(1), 11},     {p.getEquipmentTypeByEquipID(1), 2},
        {p.getEquipmentOrderIDByEquipID(1), 13},  {p.getEquipmentAtkPointByEquipID(1), 14},
        {p.getEquipmentDefPointByEquipID(1), 15}, {p.getEquipmentGoldByEquipID(1), 16},
        {p.getEquipmentAPProvideByEquipID(1), 9},
    };
    // The getters have already run while the array was being built, so a failure here cannot name
    // the call. The printed index gives its place in the array, counted from 0.
    for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(ints[i].first, ints[i].second) << "int getter " << i;
    const std::pair<float, float> floats[] = {
        {p.getEquipmentLifeByEquipID(1), 1.5f},
        {p.getEquipmentLifeRateByEquipID(1), 2.5f},
        {p.getEquipmentArmorByEquipID(1), 3.5f},
        {p.getEquipmentArmorRateByEquipID(1), 4.5f},
        {p.getEquipmentDamageByEquipID(1), 5.5f},
        {p.getEquipmentDamageRateByEquipID(1), 6.5f},
        {p.getEquipmentLifeRecoverByEquipID(1), 7.5f},
        {p.getEquipmentLifeRecoverRateByEquipID(1), 8.5f},
        {p.getEquipmentSetLifeByEquipSetID(1), 1.5f},
        {p.getEquipmentSetLifeRateByEquipSetID(1), 2.5f},
        {p.getEquipmentSetArmorByEquipSetID(1), 3.5f},
        {p.getEquipmentSetArmorRateByEquipSetID(1), 4.5f},
        {p.getEquipmentSetDamageByEquipSetID(1), 5.5f},
        {p.getEquipmentSetDamageRateByEquipSetID(1), 6.5f},
        {p.getEquipmentSetLifeRecoverByEquipSetID(1), 7.5f},
        {p.getEquipmentSetLifeRecoverRateByEquipSetID(1), 8.5f},
    };
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_FLOAT_EQ(floats[i].first, floats[i].second) << "float getter " << i;
    // A row without the columns reads 0 and "".
    EXPECT_EQ(p.getEquipmentNameByEquipID(0), "");
    // Missing columns are not an error for these getters, so callers cannot tell an absent price
    // from a price of 0.
    EXPECT_EQ(p.getEquipmentGoldByEquipID(0), 0);
    EXPECT_FLOAT_EQ(p.getEquipmentSetLifeByEquipSetID(0), 0.0f);
}

TEST_F(ColumnGetters, MaterialGettersReadTheirOwnColumns) {
    PlayerManager& p = pm();
    EXPECT_EQ(p.getMaterialNameByMaterialID(1), "Ember");
    EXPECT_EQ(p.getMaterialDescByMaterialID(1), "d0");
    EXPECT_EQ(p.getMaterialDesc1ByMaterialID(1), "d1");
    EXPECT_EQ(p.getMaterialDesc2ByMaterialID(1), "d2");
    EXPECT_EQ(p.getMaterialRareByMaterialID(1), 21);
    EXPECT_EQ(p.getMaterialMaxStackNumByMaterialID(1), 22);
    EXPECT_EQ(p.getMaterialTypeIDByMaterialID(1), 23);
    EXPECT_EQ(p.getMaterialGoldByMaterialID(1), 24);
    EXPECT_TRUE(p.isMaterialHeartByMaterialID(1));
    EXPECT_TRUE(p.isMaterialLuckDrawPaidByMaterialID(1));
    EXPECT_TRUE(p.isMaterialSpecialEventPaidByMaterialID(1));
    // Row 0 lacks both flags, and a missing flag must read as false. Without these checks a getter
    // that returned true for any row would pass.
    EXPECT_FALSE(p.isMaterialLuckDrawPaidByMaterialID(0));
    EXPECT_FALSE(p.isMaterialSpecialEventPaidByMaterialID(0));
    const std::pair<float, float> floats[] = {
        {p.getMaterialLifeByMaterialID(1), 31.5f},        {p.getMaterialLifeRateByMaterialID(1), 32.5f},
        {p.getMaterialArmorByMaterialID(1), 33.5f},       {p.getMaterialArmorRateByMaterialID(1), 34.5f},
        {p.getMaterialDamageByMaterialID(1), 35.5f},      {p.getMaterialDamageRateByMaterialID(1), 36.5f},
        {p.getMaterialLifeRecoverByMaterialID(1), 37.5f}, {p.getMaterialLifeRecoverRateByMaterialID(1), 38.5f},
    };
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_FLOAT_EQ(floats[i].first, floats[i].second) << "float getter " << i;
    // The by-list-id forms go through the entry's material id.
    p.addMaterialByMatID(1, 3);
    // Material 1 sits at list position 0, so the two numbers differ. A getter that used the
    // position as a material id would read the empty row 0 and give 0 instead of 21, 24 and 22.
    EXPECT_EQ(p.getCountOfMaterialByListID(0), 3);
    EXPECT_EQ(p.getMaterialRareByListID(0), 21);
    EXPECT_EQ(p.getMaterialGoldByListID(0), 24);
    EXPECT_EQ(p.getMaterialMaxStackNumByListID(0), 22);
    EXPECT_TRUE(p.isMaterialHeartByListID(0));
}

}  // namespace

namespace {

TEST_F(EquipmentMaterial, AWildCountFromTheServerListsAtMostTheStackBound) {
    engine::LogCapture log;
    pm().addMaterialByMatID(2, 2147483647);  // stack 0 counts as 1
    // With a stack size of 1 the largest int would ask for over two billion list entries, so the
    // list has to stop at kMaxMaterialStacks. The cut is logged, as the list by itself does not
    // show that something was left out.
    const VariantList stacks = pm().getPartOfMaterialList(false);
    EXPECT_EQ(stacks.size(), static_cast<std::size_t>(PlayerManager::kMaxMaterialStacks));
    EXPECT_TRUE(log.contains("stacks shown as"));
}

}  // namespace
