// The team pads, ranking rows, rank badge and ranking list.

#include "Core/Widgets/AnimalIconItem.h"
#include "PvpFixture.h"
#include "UIScene/BattleGroup/DuelBar.h"
#include "UIScene/BattleGroup/DuelRank.h"
#include "UIScene/BattleGroup/DuelScroll.h"
#include "UIScene/BattleGroup/FacebookDuelBar.h"
#include "UIScene/BattleGroup/TeamConfigPad.h"
#include "UIScene/BattleGroup/TeamConfirmPad.h"
#include "engine/controls/Image.h"
#include "engine/controls/Texture2D.h"
#include "engine/controls/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// A page that counts what its pads and rows report.
class CountingPage : public UILayer {
public:
    static CountingPage* create() { return engine::createAndInit<CountingPage>(); }
    void itemPressed(IconTouchItem*) override { ++presses; }
    void itemHold(IconTouchItem*) override { ++holds; }
    int presses = 0;
    int holds = 0;
};

// Tests read pads and rows from the game's own layout files, or build them in code, and hang them
// under the running hub. Checks then go through node tags, timeline names and the counters of
// CountingPage.
class PadsTest : public PvpTest {
protected:
    // Returns null when the file's root is not a T, and in that case nothing is added to the hub.
    // Callers therefore check the result before they use it.
    template <class T>
    T* read(const char* file) {
        auto* made = dynamic_cast<T*>(LayoutManager::readNodeGraph(file, nullptr));
        if (made) hub->addChild(made);
        return made;
    }
    // One tap, then one hold that is let go by a cancel (no second press).
    void pressAndHold(IconTouchItem* item) {
        // The touch point is taken from the item's own space, 5 points in from its origin, and
        // then converted to world space. This way the tap lands on the item wherever its parent
        // sits, provided the item is larger than 5 by 5.
        item->setPosition(100, 100);
        const engine::Vec2 inside = item->convertToWorldSpace(engine::Vec2(5, 5));
        app.tap(inside);
        app.touchBegan(inside);
        // The finger rests for 0.6 seconds so that the hold is reported. Ending with a cancel
        // instead of a normal release keeps the press count at the one made by the tap.
        app.stepSeconds(0.6);
        app.touchCancelled(inside);
    }
};

// Ranks count from zero: rank 0 takes the first-place badge and rank 9 shows the number "10". The
// first three places have badges of their own and an empty number. The player's own id changes the
// row's timeline to arrange_self, while the badge still follows the rank.
TEST_F(PadsTest, TheOwnEntryRunsSelfAtAnyRankAndOthersTheirPlace) {
    struct Case {
        int user;
        int rank;
        const char* row;
        const char* badge;
        const char* number;
    };
    for (const Case& c :
         {Case{kPlayerID, 0, "arrange_self", "arrange_1st", ""},
          Case{kPlayerID, 9, "arrange_self", "arrange_normal", "10"}, Case{12, 1, "arrange_2nd", "arrange_2nd", ""},
          Case{12, 2, "arrange_3rd", "arrange_3rd", ""}, Case{12, 7, "arrange_normal", "arrange_normal", "8"}}) {
        // A new row is read for every case, so the last timeline and the texts cannot be left over
        // from the case before.
        auto* row = read<DuelBar>("Elm_DuelBarShort.uilx");
        ASSERT_NE(row, nullptr);
        row->setupWithDesc(rankingEntry(c.user, "Name", 1, 44), c.rank);
        EXPECT_EQ(lastTimeline(row), c.row) << "user " << c.user << " rank " << c.rank;
        auto* badge = dynamic_cast<DuelRank*>(row->getChildByTag(DuelBar::kRankTag));
        EXPECT_EQ(lastTimeline(badge), c.badge);
        EXPECT_EQ(text(badge, DuelRank::kNumberTag), c.number);
        EXPECT_EQ(text(row, DuelBar::kNameTag), "Name");
        EXPECT_EQ(text(row, DuelBar::kCupTag), "44");
        EXPECT_EQ(row->getUserID(), c.user);
    }
}

TEST_F(PadsTest, TheRankingListStacksRowsAtItsPitchBelowTheFreeBand) {
    DuelScroll* list = DuelScroll::create();
    // The fractional width is deliberate: the container is expected to be 300 wide, not 300.7.
    list->setViewSize(engine::Size(300.7f, 100));
    list->setUpHeight(20);
    list->setDownHeight(50);
    list->setPadPosX(7);
    hub->addChild(list);
    // The container height is the upper band plus one pitch per row, here 20 + 3 * 50 = 170. Both
    // heights are set before this call because the size is worked out from them.
    list->initContainer(3);
    EXPECT_FLOAT_EQ(list->getContainer()->getContentSize().height, 170.0f);
    EXPECT_FLOAT_EQ(list->getContainer()->getContentSize().width, 300.0f);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* row = engine::Sprite::create();
        row->setTag(10 + i);
        list->addItem(row);
        // The row is placed by its tag, so it has to carry the tag and be in the list before it is
        // arranged.
        list->arrangeItemOrder(i, 10 + i);
    }
    // Row i sits at 170 - 20 - 50 * i, which puts the first row just below the free band at 150
    // and the last one at 50.
    const float expected[] = {150, 100, 50};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(list->getItemByTag(10 + i)->getPositionY(), expected[i]);
        EXPECT_FLOAT_EQ(list->getItemByTag(10 + i)->getPositionX(), 7.0f);
    }
    EXPECT_FLOAT_EQ(list->getContentPercent(), 0.0f) << "the list shows its top";
    // Cleaning drops the rows, so a lookup by tag finds nothing, and the list can be sized again
    // for another count: one row gives 20 + 50 = 70.
    list->cleanContainer();
    EXPECT_EQ(list->getItemByTag(10), nullptr);
    list->initContainer(1);
    EXPECT_FLOAT_EQ(list->getContainer()->getContentSize().height, 70.0f);
}

TEST_F(PadsTest, ALockedConfigurationPadIgnoresPressesAndHolds) {
    CountingPage* owner = CountingPage::create();
    hub->addChild(owner);
    auto* pad = TeamConfigPad::create();
    // This pad is created in code and not from a layout, so it gets a size here. Without one the
    // touch at (5, 5) might fall outside it.
    pad->setContentSize(engine::Size(40, 40));
    owner->addChild(pad);
    pad->setPressDelegate(owner);
    pad->setHoldDelegate(owner);
    pad->arrangePadLockMiddle();
    pressAndHold(pad);
    EXPECT_EQ(owner->presses, 0);
    EXPECT_EQ(owner->holds, 0);
    pad->arrangePadLockFinal();
    pressAndHold(pad);
    // The counters are not reset between the steps, so a zero sum here covers both locked states.
    EXPECT_EQ(owner->presses + owner->holds, 0);
    // The unlocked state is the control: the same delegates and the same touch now report one
    // press and one hold, which shows that the zeros above come from the lock and not from a
    // missed tap.
    pad->arrangePadUnSelect();
    pressAndHold(pad);
    EXPECT_EQ(owner->presses, 1);
    EXPECT_EQ(owner->holds, 1);
}

TEST_F(PadsTest, AnEmptyTeamPadReactsToNothingAndAShownOneToPressAndHold) {
    CountingPage* owner = CountingPage::create();
    hub->addChild(owner);
    auto* pad = dynamic_cast<TeamConfirmPad*>(LayoutManager::readNodeGraph("Elm_TeamConfirmPad.uilx", nullptr));
    ASSERT_NE(pad, nullptr);
    owner->addChild(pad);
    pad->setPressDelegate(owner);
    pad->setHoldDelegate(owner);
    // The delegates are set before the pad is emptied and are not set again. The counts further
    // down thus also show that filling an emptied pad makes it react again.
    pad->setupNull();
    pressAndHold(pad);
    EXPECT_EQ(owner->presses + owner->holds, 0);
    // The desc has 17 values and no leader flag, so the flag is passed separately. A pad filled
    // this way has no place in the player's own animal list and reports -1 as its list id.
    pad->setupWithDuelDesc(desc(0, 3), false);
    EXPECT_EQ(pad->getListID(), -1);
    pressAndHold(pad);
    EXPECT_EQ(owner->presses, 1);
    EXPECT_EQ(owner->holds, 1);
}

TEST_F(PadsTest, AFriendRowShowsTheFriendsNameAndTakesOnlyItsOwnPicture) {
    // A picture already fetched is handed over at once.
    std::vector<uint8_t> rgba(40 * 40 * 4, 0x7f);
    // The buffer holds 40 * 40 pixels of four bytes, 6400 bytes in all, matching the size passed
    // on below.
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), 40, 40));
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    // The cache is a singleton, so it is emptied first to make sure that the keys used here lead
    // to this test's pictures.
    textures.removeAllTextures();
    engine::Texture2D* picture = textures.addImage(&image, "98765");
    ASSERT_NE(picture, nullptr);
    // This picture is cached too, so when the second row shows none, the reason is its id and not
    // a missing texture.
    textures.addImage(&image, "12ab");
    // The friend list has to be in place before a row is set up, because the row takes the
    // friend's name and network id from it during setupWithDesc.
    player()->setupFacebookFriendList(VariantList{
        Variant(VariantMap{{"userid", 30}, {"serverid", 2}, {"facebook", "98765"}, {"facebookname", "Ann"}}),
        Variant(VariantMap{{"userid", 31}, {"serverid", 2}, {"facebook", "12ab"}, {"facebookname", "Bo"}})});

    auto* row = read<FacebookDuelBar>("Elm_FriendDuelBar_FD.uilx");
    ASSERT_NE(row, nullptr);
    VariantMap entry = rankingEntry(30, "Ann's hero", 2, 10);
    // rankingEntry carries no server id, so it is added by hand to agree with the friend's record,
    // which holds both a user id and a server id.
    entry["serverid"] = 2;
    row->setupWithDesc(entry, 4);
    EXPECT_TRUE(row->getChildByTag(FacebookDuelBar::kFriendMarkTag)->isVisible());
    EXPECT_EQ(text(row, FacebookDuelBar::kFacebookNameTag), "Ann");
    EXPECT_EQ(row->getFacebookID(), "98765");
    auto* shown = dynamic_cast<engine::Sprite*>(row->getChildByTag(FacebookDuelBar::kPictureTag));
    ASSERT_NE(shown->getSpriteFrame(), nullptr);
    EXPECT_EQ(shown->getSpriteFrame()->getTextureName(), picture->getName());
    EXPECT_FLOAT_EQ(shown->getSpriteFrame()->getRect().size.width, shown->getContentSize().width);

    // The frame pointer is kept to show that a refused picture leaves the very same frame in
    // place, not merely an equal one.
    engine::SpriteFrame* before = shown->getSpriteFrame();
    EXPECT_FALSE(row->notify("11111", picture)) << "another id's picture";
    EXPECT_EQ(shown->getSpriteFrame(), before);

    // An id that is no number never reaches the picture.
    auto* other = read<FacebookDuelBar>("Elm_FriendDuelBar_FD.uilx");
    VariantMap second = rankingEntry(31, "Bo's hero", 2, 10);
    second["serverid"] = 2;
    other->setupWithDesc(second, 5);
    EXPECT_EQ(text(other, FacebookDuelBar::kFacebookNameTag), "Bo");
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(other->getChildByTag(FacebookDuelBar::kPictureTag))->getSpriteFrame(),
              nullptr);

    // Not a friend: no marker, no name, no picture.
    auto* stranger = read<FacebookDuelBar>("Elm_FriendDuelBar_FD.uilx");
    // User 32 is on the same server as the two friends but is not in the list, so the row treats
    // the entry as a stranger's.
    VariantMap third = rankingEntry(32, "Cy", 2, 10);
    third["serverid"] = 2;
    stranger->setupWithDesc(third, 6);
    EXPECT_FALSE(stranger->getChildByTag(FacebookDuelBar::kFriendMarkTag)->isVisible());
    EXPECT_FALSE(stranger->getChildByTag(FacebookDuelBar::kFacebookNameTag)->isVisible());
    EXPECT_FALSE(stranger->getChildByTag(FacebookDuelBar::kPictureTag)->isVisible());
    // Leaves no pictures of this test in the shared cache for the tests that run after it.
    textures.removeAllTextures();
}

}  // namespace
