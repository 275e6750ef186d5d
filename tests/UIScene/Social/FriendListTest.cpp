// The friend lists: the sort and its saved code, counts and marks, the
// tabs, the friend push and the routing of row presses and holds.

#include <climits>

#include "Core/Widgets/AnimalIconItem.h"
#include "SocialFixture.h"
#include "UIScene/Collection/WareHouseOrderSelectLayer.h"
#include "UIScene/Social/FacebookFriendBar.h"
#include "UIScene/Social/FriendSelectLayer.h"
#include "UIScene/Social/FriendSelectScroll.h"
#include "UIScene/Social/MailSendLayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/MenuItem.h"

using namespace socialtest;

namespace {

// Opens the friend picker through the scene and checks what it makes of the friend lists held by
// PlayerManager and the sort code held by AccountManager. A test fills those two managers first,
// then opens the picker and compares its sort array, its rows or its labels with the expected
// result. Rows carry the friend's index in the stored list as their tag, so the expected orders
// are lists of indices, not user ids. Later tests replace the lists while the picker is open, or
// call its press handlers directly with hand-made menu items.
class FriendListTest : public SocialTest {
protected:
    // The expectation here records a failure but does not stop the test, so callers still need
    // their own ASSERT_NE before using the pointer.
    FriendSelectLayer* openPicker(int type = 0) {
        scene->showMailFriendSelectLayer(type);
        auto* picker = page<FriendSelectLayer>();
        EXPECT_NE(picker, nullptr);
        return picker;
    }
    // Reads the order from the sort array, which can be right while the rows are laid out wrongly;
    // shown() checks the rows themselves.
    static std::vector<int> order(FriendSelectLayer* picker) {
        std::vector<int> tags;
        for (const Variant& tag : picker->getSortArray()) tags.push_back(tag.asInt());
        return tags;
    }
    // The tags in the order the rows stand, top first.
    static std::vector<int> shown(FriendSelectLayer* picker) {
        std::vector<std::pair<float, int>> rows;
        // Y grows upwards, so negating it lets an ascending sort put the highest row first. Rows
        // at the same height would fall back to the smaller tag.
        for (engine::Node* row : picker->getList()->getContainer()->getChildren())
            rows.emplace_back(-row->getPositionY(), row->getTag());
        std::sort(rows.begin(), rows.end());
        std::vector<int> tags;
        for (const auto& [y, tag] : rows) tags.push_back(tag);
        return tags;
    }
};

}  // namespace

// In the last case the compared values are 1, 3, 1 and 2. Descending order takes index 1 (3), then
// index 3 (2), and the tie between 0 and 2 goes to the later one, giving 1, 3, 2, 0. The first
// case sorts the cool-downs 0, 30, 0, 10 upwards, and there the tie keeps 0 before 2.
TEST_F(FriendListTest, TheSortOrdersByCooldownAscendingAndEveryOtherKeyDescendingWithStableTies) {
    const struct {
        int code;
        VariantList friends;
        std::vector<int> expected;
    } cases[] = {
        // Equal cool-downs keep the stored order, before the running ones.
        {6, {friendEntry(1, 0), friendEntry(2, 30), friendEntry(3, 0), friendEntry(4, 10)}, {0, 2, 3, 1}},
        // Equal keys: the later-stored friend first.
        {4, {friendEntry(1), friendEntry(2), friendEntry(3)}, {2, 1, 0}},
        {0, {friendEntry(1, 0, 1), friendEntry(2, 0, 3), friendEntry(3, 0, 1), friendEntry(4, 0, 2)}, {1, 3, 2, 0}},
    };
    for (const auto& c : cases) {
        // The code is stored before the picker opens, because the test expects the very first list
        // to be sorted by it.
        AccountManager::sharedAccountManager()->setFriendSort(c.code);
        setFriends(c.friends);
        FriendSelectLayer* picker = openPicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(order(picker), c.expected) << "code " << c.code;
        EXPECT_EQ(shown(picker), c.expected) << "code " << c.code;
    }
}

TEST_F(FriendListTest, ATagWithoutARowSortsLastBothWays) {
    setFriends({friendEntry(1, 5), friendEntry(2, 0)});
    FriendSelectLayer* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // Two friends are stored, so tag 7 matches no row. Each direction gets the value that sorts
    // last in it: the largest int when ascending, -1 when descending. Swapping the two would move
    // the unknown tag to the top.
    EXPECT_EQ(picker->getValueByListID(7, true), INT_MAX);
    EXPECT_EQ(picker->getValueByListID(7, false), -1);
    VariantList withGhost{7, 0, 1};
    // The cool-downs are unknown, 5 and 0 for tags 7, 0 and 1, so ascending order gives 1, 0, 7.
    picker->bubbleSort(withGhost, true);
    EXPECT_EQ(withGhost, (VariantList{1, 0, 7}));
    // Under this code tags 0 and 1 tie, and the descending rule puts the later one first. Tag 7
    // still ends last through its -1.
    picker->setSortType(4);
    withGhost = VariantList{0, 7, 1};
    picker->bubbleSort(withGhost, false);
    EXPECT_EQ(withGhost, (VariantList{1, 0, 7}));
    // An empty array must pass through the sort without an element being read.
    VariantList empty;
    picker->bubbleSort(empty, true);
    EXPECT_TRUE(empty.empty());
}

TEST_F(FriendListTest, PickingTheCurrentOrderSavesNothingAndAnotherSavesAtOnce) {
    setFriends({friendEntry(1, 0, 1), friendEntry(2, 0, 2)});
    FriendSelectLayer* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // Whether this file exists is how the test sees a save, so nothing before the first check may
    // write the account settings.
    const std::string saveFile = files().getWritablePath() + AccountManager::kFileName;
    picker->orderButtonPress(nullptr);
    auto* orders = dialogAs<WareHouseOrderSelectLayer>();
    ASSERT_NE(orders, nullptr);
    engine::MenuItem same;
    // The item's tag carries the sort code. The picker opened with 6, so this press changes
    // nothing and must leave the file absent.
    same.setTag(6);
    orders->itemPress(&same);
    EXPECT_FALSE(files().isFileExist(saveFile));
    EXPECT_EQ(order(picker), (std::vector<int>{0, 1}));

    // With code 0 the friends compare as 1 and 2, so descending order turns 0, 1 into 1, 0, and
    // the file must exist as soon as the press returns.
    engine::MenuItem rarity;
    rarity.setTag(0);
    orders->itemPress(&rarity);
    EXPECT_EQ(picker->getSortType(), 0);
    EXPECT_EQ(order(picker), (std::vector<int>{1, 0}));
    EXPECT_TRUE(files().isFileExist(saveFile));
    EXPECT_EQ(AccountManager::sharedAccountManager()->getFriendSort(), 0);
}

TEST_F(FriendListTest, CountsShowTheFullPairFromTheMaximumAndTheEmptyMarkOnAnEmptyList) {
    // The full pair of labels takes over when the count equals the maximum: 3 of 3 is full, 2 of 3
    // is not.
    const struct {
        int friends;
        int maximum;
        bool full;
    } cases[] = {{3, 3, true}, {2, 3, false}, {0, 3, false}};
    for (const auto& c : cases) {
        VariantList friends;
        for (int i = 0; i < c.friends; ++i) friends.push_back(friendEntry(10 + i));
        setFriends(friends, c.maximum);
        FriendSelectLayer* picker = openPicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(visible(picker, FriendSelectLayer::kCountTag), !c.full) << c.friends;
        EXPECT_EQ(visible(picker, FriendSelectLayer::kMaxTag), !c.full) << c.friends;
        EXPECT_EQ(visible(picker, FriendSelectLayer::kFullCountTag), c.full) << c.friends;
        EXPECT_EQ(visible(picker, FriendSelectLayer::kFullMaxTag), c.full) << c.friends;
        // This text is checked in the rounds where the label is hidden too, so it has to be filled
        // in whichever pair is on show.
        EXPECT_EQ(LabelText::get(picker->getChildByTag(FriendSelectLayer::kFullCountTag)), std::to_string(c.friends));
        EXPECT_EQ(visible(picker, FriendSelectLayer::kEmptyMarkTag), c.friends == 0);
        EXPECT_EQ(picker->getList()->getContainer()->getChildrenCount(), static_cast<std::size_t>(c.friends));
    }
}

TEST_F(FriendListTest, TheSocialTabHidesWithinATenthOfASecondWithoutABoundAccount) {
    // An id is bound before the picker opens so that the tab starts visible and its later hiding
    // proves something.
    PlayerManager::getInstance()->setFacebookID("12345");
    FriendSelectLayer* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    engine::Node* tab = picker->getChildByTag(FriendSelectLayer::kTabsTag)->getChildByTag(1);
    EXPECT_TRUE(tab->isVisible());
    // Nothing tells the picker about the change. It has to notice the cleared id by itself while
    // the frames run.
    PlayerManager::getInstance()->setFacebookID("");
    frames(7);
    EXPECT_FALSE(tab->isVisible());
    auto* shownTab =
        dynamic_cast<engine::MenuItem*>(picker->getChildByTag(FriendSelectLayer::kTabsTag)->getChildByTag(0));
    EXPECT_FALSE(shownTab->isEnabled()) << "the shown type's tab";
}

TEST_F(FriendListTest, APushRebuildsOnlyTheGameFriendListAndTheShownTabIsSilent) {
    setFriends({friendEntry(1)});
    PlayerManager::getInstance()->setupFacebookFriendList({facebookEntry(5, 2)});
    FriendSelectLayer* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    PlayerManager::getInstance()->setupFriendList({friendEntry(1), friendEntry(2)});
    // The notification carries no data. The new list must already be in PlayerManager when it
    // arrives, or the rebuild would show the old friends.
    scene->playFriendNotify();
    EXPECT_EQ(picker->getList()->getContainer()->getChildrenCount(), 2u);

    engine::MenuItem socialTab;
    socialTab.setTag(1);
    // Reading the recorded sounds also empties the record, so this call drops whatever opening the
    // picker played.
    sounds();
    picker->switchModeType(&socialTab);
    EXPECT_EQ(sounds().size(), 1u);
    EXPECT_EQ(picker->getList()->getContainer()->getChildrenCount(), 1u);
    picker->switchModeType(&socialTab);
    EXPECT_TRUE(sounds().empty()) << "the shown tab";
    // The game list grows to three while the social tab is shown. The row count staying at 1
    // proves that the push left the other list alone.
    PlayerManager::getInstance()->setupFriendList({friendEntry(1), friendEntry(2), friendEntry(3)});
    scene->playFriendNotify();
    EXPECT_EQ(picker->getList()->getContainer()->getChildrenCount(), 1u);
    EXPECT_FALSE(visible(picker, FriendSelectLayer::kCountTag)) << "counts belong to game friends";
}

TEST_F(FriendListTest, RowsRouteAPressToTheComposerAndAHoldToTheFriendsAnimal) {
    setFriends({friendEntry(7)});
    PlayerManager::getInstance()->setupFacebookFriendList({facebookEntry(8, 3)});
    // A server of -1 means that the composer's server is not checked for that row; the social
    // friend must bring along server 3.
    const struct {
        int type;
        int user;
        int server;
        int friendType;
    } cases[] = {{0, 7, -1, 0}, {1, 8, 3, 1}};
    for (const auto& c : cases) {
        FriendSelectLayer* picker = openPicker(c.type);
        ASSERT_NE(picker, nullptr);
        FriendBar* row = picker->getList()->getFriendPad(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(dynamic_cast<FacebookFriendBar*>(row) != nullptr, c.type == 1);
        // The record is emptied so that the comparison below sees just what the hold opens.
        opened().clear();
        picker->itemHold(row);
        EXPECT_EQ(opened(), std::vector<std::string>{"animal detail of " + std::to_string(c.user)});
        // The hold's dialog is closed first, so the press that follows acts on the picker and not
        // behind an open dialog.
        scene->returnFromDialog();

        picker->itemPressed(row);
        auto* composer = page<MailSendLayer>();
        ASSERT_NE(composer, nullptr) << c.type;
        // Send type 2 marks a composer opened from the picker; it decides where back and the sent
        // dialog lead.
        EXPECT_EQ(composer->getSendType(), 2);
        EXPECT_EQ(composer->getPlayerID(), c.user);
        EXPECT_EQ(composer->getFriendType(), c.friendType);
        if (c.server >= 0) EXPECT_EQ(composer->getServerID(), c.server);
        EXPECT_EQ(LabelText::get(composer->getChildByTag(MailSendLayer::kRecipientTag)),
                  "friend " + std::to_string(c.user));
    }
}

TEST_F(FriendListTest, BackFromThePickerReturnsToTheMailbox) {
    FriendSelectLayer* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    picker->backButtonPressed(nullptr);
    EXPECT_EQ(pageClass(), "MailLayer");
}
