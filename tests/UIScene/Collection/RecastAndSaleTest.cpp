// The recast confirmation and result, and the three sale confirmations.

#include "CollectionFixture.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "UIScene/Collection/RecastAnimalConfirmDialog.h"

using namespace collectiontest;

namespace {

// No server runs here: a test queues the reply text itself and frames() lets the client take it
// in. sent() and sounds() return what has gathered since their last call, so a second call shows
// only what is new.
class RecastAndSaleTest : public CollectionTest {
protected:
    // A missing icon gives an empty text, which fails the comparison with a number instead of
    // stopping the test at a null pointer.
    static std::string pieces(engine::Node* dialog, int tag) {
        engine::Node* icon = dialog->getChildByTag(tag);
        return icon ? LabelText::get(icon->getChildByTag(StackMaterialIconItem::kCountTag)) : "";
    }
    // Pieces 0..3 of the equipment table at 100, 200, 300 and 50 gold, the
    // last of rarity 1; the player owns one of each.
    void fourPieces() {
        const int prices[] = {100, 200, 300, 50};
        for (std::size_t row = 0; row < 4; ++row)
            patchRow("EquipmentList.plist", row, {{"SellPrice", prices[row]}, {"RareLevel", row == 3 ? 1 : 0}});
        // Unique ids 101 to 104 sit at list positions 0 to 3. The equipment dialogs are opened
        // with positions while the requests carry unique ids, so mixing the two up shows in the
        // message.
        status({{"gold", 1000},
                {"equiplist",
                 VariantList{VariantList{101, 0}, VariantList{102, 1}, VariantList{103, 2}, VariantList{104, 3}}}});
    }
};

}  // namespace

TEST_F(RecastAndSaleTest, TheRecastPreviewsThePiecesByStarAndCreditsExactlyTheReply) {
    VariantList pets;
    // Positions 0 to 4 get the unique ids 11 to 15, so the list handed to the dialog and the ids
    // in the request cannot be confused.
    for (int i = 0; i < 5; ++i) pets.push_back(animal(i % 3, 11 + i, i));
    status({{"petlist", pets}, {"materiallist", VariantList{VariantList{8, 2}}}});
    scene->showAnimalRecastConfirmDialog(VariantList{0, 1, 2, 3, 4});
    engine::Node* confirm = dialog();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(lastTimeline(confirm), "arrange_5");
    // Kinds 0, 1, 2, 0, 1 at stars 0..4 over the sample yields.
    const char* expected[] = {"10", "18", "25", "25", "36"};
    // The confirmation keeps the animal icons under tags 0 to 4 and the pieces each one yields
    // under 10 to 14.
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(dynamic_cast<AnimalIconItem*>(confirm->getChildByTag(i)), nullptr) << i;
        EXPECT_EQ(pieces(confirm, 10 + i), expected[i]) << i;
    }
    // Both start at -1, so a 0 afterwards proves that the preview wrote it. Star 9 lies past the
    // yields of kind 0 and gives no pieces, and the unknown kind 99 gives material 0.
    int material = -1, count = -1;
    RecastAnimalConfirmDialog::recastPreview(0, 9, &material, &count);
    EXPECT_EQ(count, 0);
    RecastAnimalConfirmDialog::recastPreview(99, 0, &material, &count);
    EXPECT_EQ(material, 0);

    auto* recast = dynamic_cast<RecastAnimalConfirmDialog*>(confirm);
    recast->okPress(nullptr);
    EXPECT_EQ(sent(MSG_RECAST_ANIMAL), std::vector<std::string>{R"({"petidlist":[11,12,13,14,15]})"});
    // An errno must leave the five animals and the 2 pieces of material 8 as they were.
    queueReply(MSG_RECAST_ANIMAL, R"({"errno":3})");
    frames();
    PlayerManager* player = PlayerManager::getInstance();
    EXPECT_EQ(player->getAnimalList().size(), 5u);
    EXPECT_EQ(player->getCountOfMaterialByMaterialID(8), 2);

    // The refused reply leaves the dialog open. Its state is put back to idle by hand so that the
    // same dialog can send once more.
    recast->setNetState(NET_DIALOG_IDLE);
    recast->okPress(nullptr);
    // Material 8 comes twice and adds up: 2 + 5 + 7 = 14. The entry without a count credits
    // nothing, so material 9 ends at 1.
    queueReply(MSG_RECAST_ANIMAL, R"({"goodlist":[[8,5],[8,7],[9],[9,1]]})");
    frames();
    EXPECT_TRUE(player->getAnimalList().empty());
    EXPECT_EQ(player->getCountOfMaterialByMaterialID(8), 14);
    EXPECT_EQ(player->getCountOfMaterialByMaterialID(9), 1);
    engine::Node* result = dialog();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(UIScene::classNameOf(*result), "RecastResultDialog");
    // Three of the four entries are shown, the one without a count being dropped. Equal materials
    // are not merged: the second icon, tag 11, shows 7 and not 12.
    EXPECT_EQ(lastTimeline(result), "arrange_3");
    EXPECT_EQ(pieces(result, 11), "7");

    // Closing the result leads back to the animal page, mode 0, whose sort array is empty because
    // all five animals were recast.
    dynamic_cast<AlertDialog*>(result)->okPress(nullptr);
    auto* page = dynamic_cast<WareHouseLayerGeneral*>(scene->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCurrentMode(), 0);
    EXPECT_EQ(page->getSortArray().size(), 0u);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(RecastAndSaleTest, TheEquipmentSaleShowsCountGoldAndWarningAndAppliesTheServersGold) {
    fourPieces();
    // The second argument is the list id of the detail page to return to on cancel, with -1 for
    // none. The labels are the count at tag 0, the gold at tag 1 (100 + 200 + 300 = 600) and the
    // rarity warning at tag 2.
    scene->showSellEquipConfirmDialog(VariantList{0, 1, 2}, -1);
    engine::Node* confirm = dialog();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(LabelText::get(confirm->getChildByTag(0)), "3");
    EXPECT_EQ(LabelText::get(confirm->getChildByTag(1)), "600");
    EXPECT_FALSE(confirm->getChildByTag(2)->isVisible());
    scene->showSellEquipConfirmDialog(VariantList{0, 3}, -1);
    // Piece 3 is the one of rarity 1. dialog() is asked again because confirm points to the
    // earlier confirmation.
    EXPECT_TRUE(dialog()->getChildByTag(2)->isVisible());

    scene->showSellEquipConfirmDialog(VariantList{0, 2}, -1);
    // Empties the sound record, so that the check below sees the confirm press alone.
    sounds();
    dynamic_cast<AlertDialog*>(dialog())->okPress(nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_ui_sellconfirm.mp3"});
    EXPECT_EQ(sent(MSG_SELL_ITEMS), std::vector<std::string>{R"({"equipids":[101,103]})"});
    // The reply carries the new total, not the gain: 1000 + 100 + 300.
    queueReply(MSG_SELL_ITEMS, R"({"errno":0,"gold":1400})");
    frames();
    PlayerManager* player = PlayerManager::getInstance();
    EXPECT_EQ(player->getPlayerGold(), 1400);
    ASSERT_EQ(player->getEquipmentList().size(), 2u);
    // With positions 0 and 2 gone, piece 102 moves up to the front.
    EXPECT_EQ(player->getEquipmentUniqueIDByListID(0), 102);
    auto* page = dynamic_cast<WareHouseLayerGeneral*>(scene->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCurrentMode(), 1);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(RecastAndSaleTest, AFailedSaleChangesNothingAndCancelReturnsToTheDetailItCameFrom) {
    fourPieces();
    scene->showSellEquipConfirmDialog(VariantList{1}, -1);
    dynamic_cast<AlertDialog*>(dialog())->okPress(nullptr);
    // The gold beside the errno is bait: taking it over would leave the player with 5.
    queueReply(MSG_SELL_ITEMS, R"({"errno":7,"gold":5})");
    frames();
    PlayerManager* player = PlayerManager::getInstance();
    EXPECT_EQ(player->getPlayerGold(), 1000);
    EXPECT_EQ(player->getEquipmentList().size(), 4u);

    opened().clear();
    // The piece for sale is 1 and the detail to return to is 4, so the recorded line shows which
    // of the two cancel uses.
    scene->showSellEquipConfirmDialog(VariantList{1}, 4);
    dynamic_cast<AlertDialog*>(dialog())->cancelPress(nullptr);
    EXPECT_EQ(opened(), std::vector<std::string>{"equipment 4 mode 0"});
}

TEST_F(RecastAndSaleTest, TheMaterialSaleSendsIdsAndCountsAndKeepsTheGoldWithoutOneInTheReply) {
    patchRow("MaterialList.plist", 2, {{"Price", 20}, {"RareLevel", 0}});
    patchRow("MaterialList.plist", 4, {{"RareLevel", 1}});
    // Position 0 holds nine of material 2 and position 1 three of material 4.
    status({{"gold", 70}, {"materiallist", VariantList{VariantList{2, 9}, VariantList{4, 3}}}});
    scene->showSellMaterialConfirmDialog(VariantList{VariantMap{{"ListID", 0}, {"SellCount", 5}}});
    engine::Node* confirm = dialog();
    ASSERT_NE(confirm, nullptr);
    // Five pieces at the patched price of 20.
    EXPECT_EQ(LabelText::get(confirm->getChildByTag(1)), "100");
    EXPECT_FALSE(confirm->getChildByTag(2)->isVisible());
    scene->showSellMaterialConfirmDialog(
        VariantList{VariantMap{{"ListID", 0}, {"SellCount", 5}}, VariantMap{{"ListID", 1}, {"SellCount", 3}}});
    // The count label adds up the pieces, 5 + 3, and not the two kinds.
    EXPECT_EQ(LabelText::get(dialog()->getChildByTag(0)), "8");
    EXPECT_TRUE(dialog()->getChildByTag(2)->isVisible());
    dynamic_cast<AlertDialog*>(dialog())->okPress(nullptr);
    EXPECT_EQ(sent(MSG_SELL_ITEMS), std::vector<std::string>{R"({"materiallist":[[2,5],[4,3]]})"});
    // A reply without errno counts as success. Without a gold key the 70 stay, while the sold
    // pieces still go: 9 - 5 = 4 and 3 - 3 = 0.
    queueReply(MSG_SELL_ITEMS, R"({})");
    frames();
    PlayerManager* player = PlayerManager::getInstance();
    EXPECT_EQ(player->getPlayerGold(), 70);
    EXPECT_EQ(player->getCountOfMaterialByMaterialID(2), 4);
    EXPECT_EQ(player->getCountOfMaterialByMaterialID(4), 0);
    auto* page = dynamic_cast<WareHouseLayerGeneral*>(scene->getChildByTag(UI_TAG_LAYER));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCurrentMode(), 2);
}

TEST_F(RecastAndSaleTest, TheAnimalSaleClosesOnSuccessWithoutChangingTheAnimals) {
    status({{"petlist", VariantList{animal(0, 11)}}});
    // Unlike the equipment sale, this one takes unique ids: the only animal sits at position 0,
    // yet 11 is passed in and sent unchanged.
    scene->showSellAnimalConfirmDialog(VariantList{11}, -1);
    engine::Node* confirm = dialog();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(LabelText::get(confirm->getChildByTag(0)), "1");
    EXPECT_EQ(LabelText::get(confirm->getChildByTag(1)), "0");
    dynamic_cast<AlertDialog*>(confirm)->okPress(nullptr);
    EXPECT_EQ(sent(MSG_SELL_ANIMAL), std::vector<std::string>{R"({"petids":[11]})"});
    queueReply(MSG_SELL_ANIMAL, R"({"errno":0})");
    frames();
    EXPECT_EQ(dialog(), nullptr);
    // Success only closes the dialog, so the animal is still in the client's list.
    EXPECT_EQ(PlayerManager::getInstance()->getAnimalList().size(), 1u);
}
