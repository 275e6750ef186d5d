// A system mail's goods: the tiles, what each credits, the card overlay,
// entries that credit nothing, and the scroll bar.

#include "Core/Widgets/ContentScrollView.h"
#include "SocialFixture.h"
#include "UIScene/Social/MailItem.h"
#include "UIScene/Social/MailItemDialog.h"
#include "UIScene/Social/MailItemScroll.h"
#include "engine/scene/Touch.h"

using namespace socialtest;

namespace {

// Opens a system mail's goods in their dialog and checks the tiles drawn against what the player
// has gained. The mail holds two parallel lists, the types and the goods, matched by index, and a
// tile's tag is that same index. Opening the dialog is what credits the goods, with no further
// press, so the player's starting values must be set before open(). Animals also bring up a card
// overlay, recorded through opened().
class MailAttachmentTest : public SocialTest {
protected:
    MailItemDialog* open(const VariantList& types, const VariantList& goods) {
        scene->showMailItemLayer(VariantMap{{"mailid", 1}, {"type", 1}, {"typelist", types}, {"goodslist", goods}});
        auto* dialog = dialogAs<MailItemDialog>();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // An entry that produced no tile gives null here, which is how the tests find a gap.
    static engine::Node* tile(MailItemDialog* dialog, int tag) { return dialog->getHouseView()->getItemByTag(tag); }
    static std::size_t tiles(MailItemDialog* dialog) {
        return dialog->getHouseView()->getContainer()->getChildrenCount();
    }
};

}  // namespace

TEST_F(MailAttachmentTest, GoldAndEquipmentMakeTwoTilesAndAreCredited) {
    status({{"gold", 1000}});
    PlayerManager* player = PlayerManager::getInstance();
    // Type 0 takes one amount. Type 4 takes two values, the piece's unique id 77 and then its
    // equipment id 12, so their order matters.
    MailItemDialog* dialog = open({0, 4}, {VariantList{500}, VariantList{77, 12}});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(tiles(dialog), 2u);
    EXPECT_EQ(lastTimeline(tile(dialog, 0)), "arrange_gold");
    EXPECT_EQ(LabelText::get(tile(dialog, 0)->getChildByTag(MailItem::kAmountTag)), "500");
    EXPECT_EQ(player->getPlayerGold(), 1500);
    ASSERT_EQ(player->getEquipmentList().size(), 1u);
    EXPECT_EQ(player->getEquipmentUniqueIDByListID(0), 77);
    EXPECT_EQ(player->getEquipmentIDByListID(0), 12);
}

TEST_F(MailAttachmentTest, EnergyShowsTheGainAndSetsEnergyAndItsTimer) {
    status({{"energy", 25}, {"energytime", 40}});
    // The goods hold the new totals, not the gain. Energy goes from 25 to 30, so the tile shows 30
    // - 25 = 5, while the player is set to 30 with a timer of 120.
    MailItemDialog* dialog = open({9}, listOf({30, 120}));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(tile(dialog, 0), nullptr);
    EXPECT_EQ(LabelText::get(tile(dialog, 0)->getChildByTag(MailItem::kAmountTag)), "5");
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerEnergy(), 30);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerEnergyTime(), 120);
}

TEST_F(MailAttachmentTest, UnreadableEntriesLeaveAGapAndCreditNothing) {
    status({{"gold", 0}, {"jewel", 0}});
    PlayerManager* player = PlayerManager::getInstance();
    // In the first three rows a bad middle entry stands between gold and diamonds, so the later
    // entry must still be credited. In the last row the goods run out after the first entry, so
    // neither entry of type 2 brings diamonds.
    const struct {
        VariantList types;
        VariantList goods;
        const char* why;
    } cases[] = {
        {{0, 7, 2}, {VariantList{5}, VariantList{9}, VariantList{3}}, "rift coin"},
        {{0, 10, 2}, {VariantList{5}, VariantList{1, 2, 3}, VariantList{3}}, "experience"},
        {{0, 4, 2}, {VariantList{5}, VariantList{77}, VariantList{3}}, "equipment without its id"},
        {{0, 2, 2}, listOf({5}), "goods shorter than types"},
    };
    // The player is not reset between rounds, so these are running totals: gold goes 5, 10, 15, 20
    // and diamonds 3, 6, 9, 9.
    int gold = 0, diamonds = 0;
    for (const auto& c : cases) {
        MailItemDialog* dialog = open(c.types, c.goods);
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(tile(dialog, 0), nullptr) << c.why;
        // The tile after the bad entry is not moved up into its place; tag 1 stays unused.
        EXPECT_EQ(tile(dialog, 1), nullptr) << c.why;
        gold += 5;
        if (c.goods.size() == 3) diamonds += 3;
        EXPECT_EQ(player->getPlayerGold(), gold) << c.why;
        EXPECT_EQ(player->getPlayerDiamond(), diamonds) << c.why;
        EXPECT_TRUE(player->getEquipmentList().empty()) << c.why;
        scene->returnFromDialog();
    }
}

TEST_F(MailAttachmentTest, TwoAnimalsOpenTheCardOverlayOnceInAttachmentOrder) {
    opened().clear();
    MailItemDialog* dialog = open({3, 0, 3}, {animal(1, 61), VariantList{5}, animal(2, 62)});
    ASSERT_NE(dialog, nullptr);
    // A single record naming both animals shows that they share one overlay, and the gold between
    // them does not split it.
    EXPECT_EQ(opened(), std::vector<std::string>{"cards 61 62"});
    EXPECT_EQ(PlayerManager::getInstance()->getAnimalList().size(), 2u);
    scene->returnFromDialog();
    opened().clear();
    open({0}, listOf({5}));
    EXPECT_TRUE(opened().empty()) << "no animal, no overlay";
}

TEST_F(MailAttachmentTest, ADragOnTheTrackScrollsAndOneStartingElsewhereIsNotClaimed) {
    VariantList types, goods;
    // Sixteen tiles make the content taller than the view; without that there would be nothing to
    // scroll.
    for (int i = 0; i < 16; ++i) {
        types.push_back(0);
        goods.push_back(VariantList{1});
    }
    MailItemDialog* dialog = open(types, goods);
    ASSERT_NE(dialog, nullptr);
    engine::Node* track = dialog->getChildByTag(MailItemDialog::kBarTrackTag);
    // The bar's bottom is given in the dialog's own coordinates, but a touch is set in world
    // coordinates, so the point is converted first.
    const engine::Vec2 bottom =
        dialog->convertToWorldSpace(engine::Vec2(track->getPositionX(), dialog->getBarBottom()));
    engine::Touch onTrack;
    onTrack.setTouchInfo(0, bottom);
    EXPECT_TRUE(dialog->onTouchBegan(&onTrack, nullptr));
    // Touching the bottom of the track must move the content to its end at once, at 1.0, and put
    // the thumb at the bar's bottom.
    EXPECT_NEAR(dialog->getHouseView()->getContentPercent(), 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(dialog->getChildByTag(MailItemDialog::kBarThumbTag)->getPositionY(), dialog->getBarBottom());

    engine::Touch elsewhere;
    elsewhere.setTouchInfo(1, engine::Vec2(10.0f, 10.0f));
    // Returning false leaves the touch to other listeners, so the dialog must claim just the ones
    // that start on the track.
    EXPECT_FALSE(dialog->onTouchBegan(&elsewhere, nullptr));
}
