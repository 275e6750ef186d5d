#include "PlayerFixture.h"

namespace {

class EquipmentMaterial : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        VariantList equipment;
        const int types[] = {0, 1, 2, 0, 1, 2};
        for (int id = 0; id < 6; ++id) {
            equipment.push_back(row({{"EquipType", types[id]}, {"SellPrice", 100 + id},
                                     {"EquipAttribute", row({{"EquipLife", 10.5 * id}, {"EquipApProvide", id}})}}));
        }
        equipment[0].asMutableMap()["EquipMaterialID"] = 20;
        equipment[0].asMutableMap()["EquipMaterialNum"] = 5;
        writeTable("EquipmentList.plist", equipment);
        writeTable("SetEquipList.plist",
                   VariantList{row({{"SetEquipmentID", VariantList{3, 4, 5}}, {"SetEffectID", VariantList{0, 1}}}),
                               row({{"SetEquipmentID", VariantList{1, 2}}, {"SetEffectID", VariantList{2, 3}}})});
        writeTable("EquipmentSetList.plist", VariantList{row({{"EquipAttribute", row({{"EquipArmor", 7.5}})}})});
        writeTable("MaterialList.plist",
                   VariantList{row({{"MaxStackNum", 10}, {"Price", 7}, {"RareLevel", 2},
                                    {"MaterialAttribute", row({{"MaterialLife", 3.5}})}}),
                               row({{"MaxStackNum", 5}, {"IsHeart", true}}), row({{"MaxStackNum", 0}}), row({})});
    }

    // Animals with UniqueIDs 1 and 2, pieces with UniqueIDs 10 (id 0),
    // 20 (id 1) and 30 (id 3).
    void ownSome() {
        pm().addAnimalByAnimalDesc(desc(0, 1, 0, 0, 0, {10, 20, -1}));
        pm().addAnimalByAnimalDesc(desc(0, 2, 0, 0, 0, {30, -1, -1}));
        pm().addEquipmentByEquipID(0, 10);
        pm().addEquipmentByEquipID(1, 20);
        pm().addEquipmentByEquipID(3, 30);
    }
    int worn(int animalListID, int slot) {
        return lookup(pm().getAnimalList()[static_cast<std::size_t>(animalListID)].asMap(), "AnimalEquip_" + std::to_string(slot)).asInt();
    }
};

TEST_F(EquipmentMaterial, SellingPiecesTakesThemOffTheirAnimals) {
    ownSome();
    pm().removeEquip(VariantList{2, 0, 7});
    EXPECT_EQ(worn(0, 0), -1);
    EXPECT_EQ(worn(0, 1), 20);
    EXPECT_EQ(worn(1, 0), -1);
    ASSERT_EQ(pm().getEquipmentCount(), 1);
    EXPECT_EQ(pm().getEquipmentUniqueIDByListID(0), 20);
}

TEST_F(EquipmentMaterial, EquippingMovesAPieceBetweenAnimals) {
    ownSome();
    pm().equipItem(10, 1, 0);  // worn by animal 0 in the same slot
    EXPECT_EQ(worn(0, 0), -1);
    EXPECT_EQ(worn(1, 0), 10);
    pm().equipItem(-1, 0, 1);  // empties, takes nothing off others
    EXPECT_EQ(worn(0, 1), -1);
    EXPECT_EQ(worn(1, 0), 10);
    pm().equipItem(20, 1, 3);  // no such slot: nothing written
    EXPECT_EQ(worn(1, 1), -1);
    engine::LogCapture log;
    pm().equipItem(10, 5, 0);  // no such animal: nobody changes
    EXPECT_EQ(worn(1, 0), 10);
    EXPECT_TRUE(log.contains("function:equipItem"));
}

TEST_F(EquipmentMaterial, WornPiecesResolveThroughTheirUniqueIDs) {
    ownSome();
    EXPECT_EQ(pm().getAnimalEquipListIDByListID(0, 1), 1);
    EXPECT_EQ(pm().getAnimalEquipByListID(0, 1), 1);
    EXPECT_EQ(pm().getAnimalEquipByListID(1, 0), 3);
    EXPECT_EQ(pm().getAnimalEquipByListID(0, 2), -1);
    EXPECT_EQ(pm().getAnimalEquipListIDByListID(0, 3), -1);
    EXPECT_TRUE(pm().isEquipmentInUseByListID(2));
    pm().equipItem(-1, 1, 0);
    EXPECT_FALSE(pm().isEquipmentInUseByListID(2));
    EXPECT_EQ(pm().getEquipmentListByEquipType(0), (VariantList{0, 2}));
    EXPECT_EQ(pm().getEquipmentListIDByUniqueID(30), 2);
    EXPECT_EQ(pm().getEquipmentListIDByUniqueID(31), -1);
    EXPECT_EQ(pm().getEquipmentGoldByListID(2), 103);

    engine::LogCapture log;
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
    const Case cases[] = {
        {{3, 4, 5}, {0, 1}},   {{3, 4, -1}, {0, -1}}, {{-1, 5, 3}, {0, -1}},
        {{3, -1, -1}, {-1, -1}}, {{3, 1, 2}, {2, -1}}, {{-1, -1, -1}, {-1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pm().computeEquipSetID(c.worn), c.effects);
        EXPECT_EQ(pm().computeEquipSetIDByEquipID_0(c.worn[0].asInt(), c.worn[1].asInt(), c.worn[2].asInt()), c.effects);
    }
    EXPECT_EQ(pm().getEquipmentSetID(4), 0);
    EXPECT_EQ(pm().getEquipmentSetID(0), -1);
    EXPECT_EQ(pm().getEquipmentInSetIndex(5, 0), 2);
    EXPECT_EQ(pm().getEquipmentInSetIndex(5, 1), -1);
    EXPECT_EQ(pm().getEquipmentInSetIndex(5, -1), -1);
    EXPECT_EQ(pm().getEquipmentSetNumberByEquipID_0(0, 4, 5, 0), 6);
    EXPECT_EQ(pm().getEquipmentSetNumberByEquipID_0(3, 4, 5, -1), 0);
    const VariantList other = desc(0, 1, 0, 0, 0, {0, 4, 5});
    EXPECT_EQ(pm().getEquipmentSetNumberByAnimalDesc(other, 1), 6);
    EXPECT_EQ(pm().getEquipmentSetNumberByAnimalDesc(other, 0), 0);
    EXPECT_EQ(pm().getEquipmentSetNumberByAnimalDesc(VariantList{0, 1, 2}, 1), 0);
    EXPECT_FLOAT_EQ(pm().getEquipmentSetArmorByEquipSetID(0), 7.5f);
}

TEST_F(EquipmentMaterial, SlotsByRareStep) {
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {9, 3}, {10, 0}};
    for (const auto& [rare, slots] : cases) EXPECT_EQ(PlayerManager::getAnimalEquipCountByRare(rare), slots) << rare;
}

TEST_F(EquipmentMaterial, MaterialsAddSellAndSpend) {
    EXPECT_EQ(pm().addMaterialByMatID(0, 4), 4);
    EXPECT_EQ(pm().addMaterialByMatID(0, 30), 34);  // not capped by the stack size
    EXPECT_EQ(pm().addMaterialByMatID(1, 5), 5);
    EXPECT_EQ(pm().addMaterialByMatID(3, 2), 2);
    // Sell all 5 of material 1 and 30 of material 0 in one sale.
    pm().removeMaterial(VariantList{row({{"ListID", 1}, {"SellCount", 5}}), row({{"ListID", 0}, {"SellCount", 30}}),
                                    row({{"ListID", 8}, {"SellCount", 1}})});
    ASSERT_EQ(pm().getMaterialList().size(), 2u);
    EXPECT_EQ(pm().getCountOfMaterialByMaterialID(0), 4);
    EXPECT_EQ(pm().getMaterialListIDByMaterialID(3), 1);
    EXPECT_EQ(pm().getCountOfMaterialByMaterialID(1), 0);
    EXPECT_EQ(pm().getMaterialListIDByMaterialID(1), -1);

    pm().removeMaterialByMaterialID(2, 1);  // not held: nothing happens
    EXPECT_EQ(pm().getMaterialList().size(), 2u);
    pm().removeMaterialByMaterialID(0, 3);
    EXPECT_EQ(pm().getCountOfMaterialByMaterialID(0), 1);
    pm().removeMaterialByMaterialID(0, 3);
    EXPECT_EQ(pm().getMaterialListIDByMaterialID(0), -1);
    EXPECT_EQ(pm().getMaterialIDByListID(0), 3);
    EXPECT_EQ(pm().getMaterialIDByListID(-1), -1);
}

TEST_F(EquipmentMaterial, DisplayStacksSplitByMaxStackNum) {
    pm().addMaterialByMatID(0, 25);  // stack 10
    pm().addMaterialByMatID(1, 0);   // heart, none left
    pm().addMaterialByMatID(2, 3);   // stack 0 counts as 1
    pm().addMaterialByMatID(1, 0);
    EXPECT_EQ(pm().getPartOfMaterialList(false), (VariantList{0, 0, 0, 2, 2, 2}));
    EXPECT_TRUE(pm().getPartOfMaterialList(true).empty());
    pm().addMaterialByMatID(1, 6);
    EXPECT_EQ(pm().getPartOfMaterialList(true), (VariantList{1, 1}));
    EXPECT_TRUE(pm().isMaterialHeartByListID(1));
    EXPECT_EQ(pm().getMaterialMaxStackNumByListID(0), 10);
    EXPECT_EQ(pm().getMaterialGoldByListID(0), 7);
    EXPECT_EQ(pm().getMaterialRareByListID(0), 2);
    EXPECT_FLOAT_EQ(pm().getMaterialLifeByMaterialID(0), 3.5f);
}

TEST_F(EquipmentMaterial, FusingNeedsTheWholeCountOfPieces) {
    EXPECT_EQ(pm().getEquipmentFuseTotalCount(), 6);
    EXPECT_EQ(pm().getEquipmentIDbyMaterialPiece(20), 0);
    EXPECT_EQ(pm().getEquipmentIDbyMaterialPiece(0), -1);
    pm().addMaterialByMatID(20, 4);
    EXPECT_FALSE(pm().isEquipFuseAvaliable());
    pm().addMaterialByMatID(20, 1);
    EXPECT_TRUE(pm().isEquipFuseAvaliable());
}

}  // namespace
