// The player search and invitation with its limits, the friend detail and
// the expand dialog.

#include "SocialFixture.h"
#include "UIScene/Social/ExpandFriendListDialog.h"
#include "UIScene/Social/FriendDetailLayer.h"
#include "UIScene/Social/FriendSearchLayer.h"
#include "UIScene/Social/FriendSelectLayer.h"
#include "UIScene/Social/InvitationSentDialog.h"
#include "UIScene/Social/MailSendLayer.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/TextInput.h"

using namespace socialtest;

namespace {

// Covers finding a player by id, inviting that player, and the dialogs around a single friend and
// the size of the list. Ids are typed through the simulated keyboard, presses call the handlers
// directly, and a server answer is given with reply() followed by frames before the result is
// checked. Recorded requests are emptied as they are read, so a test that needs them twice keeps a
// copy. The return type given to the search page travels on to the dialog shown after an
// invitation and chooses the friend list opened from there.
class FriendSearchTest : public SocialTest {
protected:
    // The return type plays no part in the search itself; it matters once an invitation has been
    // answered.
    FriendSearchLayer* openSearch(int returnType = 0) {
        scene->showFriendSearchLayer(returnType);
        auto* search = page<FriendSearchLayer>();
        EXPECT_NE(search, nullptr);
        return search;
    }
    // Types the id through the keyboard, as the player does.
    static void type(FriendSearchLayer* search, const std::string& id) {
        // The box must be opened before any text is typed, and the return key must follow, since
        // ending the edit is what brings the entered id in line with the box.
        search->enterPress(nullptr);
        engine::TextInput::typeText(id);
        engine::TextInput::pressReturn();
    }
    // The ids run upwards from 100, so they are distinct and do not collide with the ids typed
    // into the search box.
    static VariantList friendsOf(int count) {
        VariantList friends;
        for (int i = 0; i < count; ++i) friends.push_back(friendEntry(100 + i));
        return friends;
    }
};

}  // namespace

TEST_F(FriendSearchTest, SearchingForOnesOwnIdIsRefusedWithoutARequest) {
    FriendSearchLayer* search = openSearch();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(LabelText::get(search->getChildByTag(FriendSearchLayer::kOwnIdTag)), std::to_string(kOwnId));
    type(search, std::to_string(kOwnId));
    search->searchPress(nullptr);
    EXPECT_EQ(lastTimeline(search), "arrange_not_found");
    // The refusal is made on the device: the page shows the same result as for an unknown player,
    // but no request leaves and the page does not wait for a reply.
    EXPECT_TRUE(sent(MSG_SEARCH_PLAYER).empty());
    EXPECT_EQ(search->getNetState(), NET_LAYER_IDLE);
}

TEST_F(FriendSearchTest, AnUnknownPlayerShowsNotFoundAndLeavesThePageIdle) {
    FriendSearchLayer* search = openSearch();
    ASSERT_NE(search, nullptr);
    type(search, "777");
    EXPECT_EQ(LabelText::get(search->getChildByTag(FriendSearchLayer::kEnteredTag)), "777");
    search->searchPress(nullptr);
    // The typed text goes out as the number 777, not as a string.
    EXPECT_EQ(sentMaps(MSG_SEARCH_PLAYER), (std::vector<VariantMap>{{{"userid", 777}}}));
    reply(MSG_SEARCH_PLAYER, {{"errno", FriendSearchLayer::kPlayerNotFound}});
    frames();
    EXPECT_EQ(lastTimeline(search), "arrange_not_found");
    EXPECT_EQ(search->getNetState(), NET_LAYER_IDLE);
}

TEST_F(FriendSearchTest, AFoundPlayerWithAFullListShowsFullEvenWhenAlreadyAFriend) {
    setFriends({friendEntry(55)});
    // The first two rows search for the same friend, 55. With the full flag set the full timeline
    // wins over the already-a-friend one, so the page must test the flag first.
    const struct {
        bool full;
        int user;
        const char* timeline;
    } cases[] = {{true, 55, "arrange_search_found_full"},
                 {false, 55, "arrange_search_found_already"},
                 {false, 56, "arrange_search_found"}};
    for (const auto& c : cases) {
        FriendSearchLayer* search = openSearch();
        ASSERT_NE(search, nullptr);
        type(search, std::to_string(c.user));
        search->searchPress(nullptr);
        reply(MSG_SEARCH_PLAYER,
              {{"nickname", "Oru"}, {"userexp", 250}, {"friendmax", c.full}, {"petdesc", animal(0, 5)}});
        frames();
        EXPECT_EQ(lastTimeline(search), c.timeline) << c.user << " " << c.full;
        EXPECT_EQ(LabelText::get(search->getChildByTag(FriendSearchLayer::kNameTag)), "Oru");
        // The label holds a level worked out from the experience, here 3 for 250, not the
        // experience itself.
        EXPECT_EQ(LabelText::get(search->getChildByTag(FriendSearchLayer::kLevelTag)), "3");
        EXPECT_EQ(search->getNetState(), NET_LAYER_IDLE);
        // Drops this round's search request so that it does not pile up with the next one.
        sent(MSG_SEARCH_PLAYER);
    }
}

TEST_F(FriendSearchTest, AnInvitationChecksTheCeilingThenTheMaximumBeforeItIsSent) {
    // The order of the two checks shows in the first two rows. At the ceiling the player is told
    // that the list cannot grow, whether the maximum leaves ten places or none. Below it, 12 of 12
    // offers the expansion, and 11 of 12 has room, so the invitation is sent.
    const struct {
        int friends;
        int maximum;
        const char* dialog;
    } cases[] = {
        {kFriendLimit, kFriendLimit + 10, "FriendListMaxFull"},
        {kFriendLimit, kFriendLimit, "FriendListMaxFull"},
        {12, 12, "ExpandFriendListDialog"},
        {11, 12, ""},
    };
    for (const auto& c : cases) {
        setFriends(friendsOf(c.friends), c.maximum);
        FriendSearchLayer* search = openSearch();
        ASSERT_NE(search, nullptr);
        type(search, "31");
        search->addPress(nullptr);
        EXPECT_EQ(dialogClass(), c.dialog) << c.friends << "/" << c.maximum;
        // Kept in a variable because reading the record empties it.
        const auto invitations = sentMaps(MSG_ADD_FRIEND);
        if (*c.dialog)
            EXPECT_TRUE(invitations.empty()) << c.friends << "/" << c.maximum;
        else
            EXPECT_EQ(invitations, (std::vector<VariantMap>{{{"userid", 31}}}));
        // Closes whatever dialog this round opened, so the next round's dialog class is its own.
        scene->returnFromDialog();
    }
}

TEST_F(FriendSearchTest, AnInvitationWithNothingTypedSendsUserZeroAndItsReplyOpensTheSentDialog) {
    FriendSearchLayer* search = openSearch(1);
    ASSERT_NE(search, nullptr);
    search->addPress(nullptr);
    // An empty box is not refused here: the id becomes 0 and the request still goes out.
    EXPECT_EQ(sentMaps(MSG_ADD_FRIEND), (std::vector<VariantMap>{{{"userid", 0}}}));
    reply(MSG_ADD_FRIEND, {});
    frames();
    auto* sentDialog = dialogAs<InvitationSentDialog>();
    ASSERT_NE(sentDialog, nullptr);
    // The 1 given when the search page was opened has to survive in the dialog, because OK uses it
    // to open the friend list of type 1.
    EXPECT_EQ(sentDialog->getReturnType(), 1);
    sentDialog->okPress(nullptr);
    auto* friends = page<FriendSelectLayer>();
    ASSERT_NE(friends, nullptr);
    // The friend screen and the mail picker are the same class, so the name is what tells them
    // apart.
    EXPECT_EQ(friends->getName(), "friend_screen");
    EXPECT_EQ(friends->getFriendType(), 1);
}

TEST_F(FriendSearchTest, ClearingTheBoxKeepsTheIdLastTypedUntilEditingEnds) {
    FriendSearchLayer* search = openSearch();
    ASSERT_NE(search, nullptr);
    search->enterPress(nullptr);
    engine::TextInput::typeText("42");
    // The first delete leaves 4 in the box and updates the id. The second empties the box and the
    // label, but the id stays at 4 until the return key ends the edit; then it becomes empty and
    // the hint returns.
    engine::TextInput::deleteBackward();
    engine::TextInput::deleteBackward();
    EXPECT_EQ(search->getEnteredID(), "4");
    EXPECT_EQ(LabelText::get(search->getChildByTag(FriendSearchLayer::kEnteredTag)), "");
    engine::TextInput::pressReturn();
    EXPECT_EQ(search->getEnteredID(), "");
    EXPECT_EQ(LabelText::get(search->getChildByTag(FriendSearchLayer::kEnteredTag)), "Tap to enter a player ID");
    // Nine digits are typed and the ninth is dropped.
    type(search, "123456789");
    EXPECT_EQ(search->getEnteredID(), "12345678") << "eight digits";
}

TEST_F(FriendSearchTest, TheDetailShowsTheCooldownFromOneSecond) {
    // The two values sit on either side of the limit: 0 hides the time and its mark, 1 shows both.
    for (int time : {0, 1}) {
        // The dialog takes its data from the entry passed in, so the friend need not be in the
        // stored list.
        scene->showFriendDetailLayer(friendEntry(9, time));
        auto* detail = dialogAs<FriendDetailLayer>();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(visible(detail, FriendDetailLayer::kTimeTag), time == 1) << time;
        EXPECT_EQ(visible(detail, FriendDetailLayer::kTimeMarkTag), time == 1) << time;
        EXPECT_EQ(LabelText::get(detail->getChildByTag(FriendDetailLayer::kNameTag)), "friend 9");
    }
}

TEST_F(FriendSearchTest, TheDetailRemovesAfterItsConfirmationAndClosesOnTheReply) {
    setFriends({friendEntry(9)});
    scene->showFriendDetailLayer(friendEntry(9));
    auto* detail = dialogAs<FriendDetailLayer>();
    ASSERT_NE(detail, nullptr);
    // This press just asks for confirmation. The request goes out with okPress, and cancelling
    // returns the same dialog to its normal state.
    detail->deletePress(nullptr);
    EXPECT_EQ(lastTimeline(detail), "arrange_delete_confirm");
    detail->cancelPress(nullptr);
    EXPECT_EQ(lastTimeline(detail), "arrange_normal");
    detail->okPress(nullptr);
    EXPECT_EQ(sentMaps(MSG_DELETE_FRIEND), (std::vector<VariantMap>{{{"userid", 9}}}));
    // The reply closes the dialog and leaves the stored list alone, so the count below is still 1.
    // Removing the friend here as well would do the push's work twice.
    reply(MSG_DELETE_FRIEND, {});
    frames();
    EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG), nullptr);
    EXPECT_EQ(PlayerManager::getInstance()->getFriendCount(), 1) << "the push removes the friend";
}

TEST_F(FriendSearchTest, MailToAFriendOpensTheComposerAndToAFormerFriendClosesSilently) {
    setFriends({friendEntry(9)});
    scene->showFriendDetailLayer(friendEntry(9));
    // Empties the sound record, so the one sound counted below belongs to the mail press.
    sounds();
    dialogAs<FriendDetailLayer>()->mailPress(nullptr);
    auto* composer = page<MailSendLayer>();
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->getSendType(), 3);
    EXPECT_EQ(composer->getPlayerID(), 9);
    EXPECT_EQ(sounds().size(), 1u);

    // Friend 10 has an entry but is not in the stored list. The mail press goes by the list, so it
    // closes the dialog without a sound.
    scene->showFriendDetailLayer(friendEntry(10));
    dialogAs<FriendDetailLayer>()->mailPress(nullptr);
    EXPECT_EQ(scene->getChildByTag(UI_TAG_DIALOG), nullptr);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(FriendSearchTest, TheExpandDialogShowsItsAffordableStateFromDiamondsEqualToThePrice) {
    // One diamond short and the exact price are the two sides of the limit. Child 0 is the
    // affordable state and child 1 the other, and in either round just one of them is visible.
    for (int diamonds : {kExpandPrice - 1, kExpandPrice}) {
        status({{"jewel", diamonds}});
        scene->showFriendExpandDialog();
        auto* expand = dialogAs<ExpandFriendListDialog>();
        ASSERT_NE(expand, nullptr);
        engine::Node* state = expand->getChildByTag(ExpandFriendListDialog::kStateTag);
        EXPECT_EQ(state->getChildByTag(0)->isVisible(), diamonds >= kExpandPrice) << diamonds;
        EXPECT_EQ(state->getChildByTag(1)->isVisible(), diamonds < kExpandPrice) << diamonds;
        EXPECT_EQ(LabelText::get(expand->getChildByTag(ExpandFriendListDialog::kDiamondLabelTag)),
                  std::to_string(diamonds));
    }
}
