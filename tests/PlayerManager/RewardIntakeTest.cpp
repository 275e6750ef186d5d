/*
 * Runs lists of reward entries through loadSettleItemsFromArray and checks which player totals
 * move. The first element of an entry is its code, and the code decides what the later elements
 * mean and how many are needed. The tests send their entries through settle, which also compares
 * the list with a copy taken before the call. Where nothing may be credited, a totals snapshot
 * from before the call is compared with one from after it.
 */
#include "PlayerFixture.h"

namespace {

class RewardIntake : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        VariantList slots(4, row({{"MaterialID", 3}, {"Number", 5}}));
        writeTable("Animal_ID.plist", VariantList{row({{"Name", "Fox"}, {"RareUnlockList", VariantList(9, slots)}})});
    }
    void settle(VariantList entries) {
        const VariantList before = entries;
        pm().loadSettleItemsFromArray(entries);
        EXPECT_EQ(entries, before);  // the caller's list is left alone
    }
    // Totals that settle can change.
    std::vector<int> totals() {
        return {pm().getPlayerGold(),
                pm().getPlayerDiamond(),
                pm().getPlayerFeat(),
                pm().getRaidCard(),
                pm().getPlayerRiftCoin(),
                pm().getPlayerEnergy(),
                pm().getPlayerExp(),
                pm().rageFruitCount,
                pm().getAnimalCount(),
                pm().getEquipmentCount(),
                static_cast<int>(pm().getMaterialList().size())};
    }
};

TEST_F(RewardIntake, CreditsTheGoodsOfEachCode) {
    // The amount stands at index 2. The element before it does not change the credit: {6, 9, 2}
    // gives 2 raid cards, not 9.
    settle(VariantList{VariantList{2, 0, 30}, VariantList{7, 0, 5}, VariantList{6, 9, 2}});
    EXPECT_EQ(pm().getPlayerDiamond(), 30);
    EXPECT_EQ(pm().getPlayerRiftCoin(), 5);
    EXPECT_EQ(pm().getRaidCard(), 2);

    // Code 4 carries the unique id first and the equipment id second.
    settle(VariantList{VariantList{4, 1, 9001, 17}});
    ASSERT_EQ(pm().getEquipmentCount(), 1);
    EXPECT_EQ(pm().getEquipmentUniqueIDByListID(0), 9001);
    EXPECT_EQ(pm().getEquipmentIDByListID(0), 17);
}

TEST_F(RewardIntake, MaterialsJoinTheirEntry) {
    settle(VariantList{VariantList{5, 0, 3, 10}});
    EXPECT_EQ(pm().getCountOfMaterialByMaterialID(3), 10);
    // Emptying the list and adding 4 by hand makes the second settle meet an existing entry. The
    // count becomes 4 + 10 = 14, and the size check would catch a second entry for the same id.
    pm().getMaterialList().clear();
    pm().addMaterialByMatID(3, 4);
    settle(VariantList{VariantList{5, 0, 3, 10}});
    ASSERT_EQ(pm().getMaterialList().size(), 1u);
    EXPECT_EQ(pm().getCountOfMaterialByMaterialID(3), 14);
}

TEST_F(RewardIntake, CodesCreditedElsewhereChangeNothing) {
    const std::vector<int> before = totals();
    settle(VariantList{VariantList{0, 0, 500}, VariantList{8, 0, 20}, VariantList{11, 0, 2}, VariantList{1},
                       VariantList{9, 0, 40, 60}, VariantList{10, 0, 99, 40, 60}, VariantList{42, 0, 1}});
    EXPECT_EQ(totals(), before);
}

TEST_F(RewardIntake, AnAnimalIsAddedAndTheReformableListRefreshed) {
    pm().addMaterialByMatID(3, 1);
    VariantList entry{3, 0};
    // The values are appended one by one because the animal's fields follow the code flat, not as
    // a nested list.
    for (const Variant& value : desc(0, 77)) entry.push_back(value);
    settle(VariantList{entry});
    ASSERT_EQ(pm().getAnimalCount(), 1);
    EXPECT_EQ(pm().getAnimalUniqueIDByListID(0), 77);
    EXPECT_TRUE(pm().isAnimalReformAvaliableByListID(0));
}

TEST_F(RewardIntake, EntriesShorterThanTheirPayloadAreSkipped) {
    VariantList shortAnimal{3, 0};
    for (int i = 0; i < 16; ++i) shortAnimal.push_back(1);
    const std::vector<int> before = totals();
    engine::LogCapture log;
    settle(VariantList{VariantList{}, "junk", VariantList{2, 0}, VariantList{4, 0, 9001}, VariantList{5, 0, 3},
                       VariantList{6, 0}, VariantList{7}, shortAnimal});
    EXPECT_EQ(totals(), before);
    // One log line for each of the eight entries, the empty list and the bare string included.
    EXPECT_EQ(log.count("skipped"), 8u);
    // A good entry after bad ones still counts.
    settle(VariantList{VariantList{2, 0}, VariantList{2, 0, 4}});
    EXPECT_EQ(pm().getPlayerDiamond(), 4);
}

}  // namespace
