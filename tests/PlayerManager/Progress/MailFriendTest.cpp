/*
 * Checks how the player manager keeps its mailbox, friend list, random partners and Facebook
 * friends. Lists go in as the server sends them, one call changes them, and the getters show the
 * result. An id that matches nothing must leave a list as it was and read back as false or as an
 * empty map. The manager comes from the fixture, built on the first call to pm(), so a test starts
 * with empty lists.
 */
#include <gtest/gtest.h>

#include "PlayerStateFixture.h"

namespace {

VariantMap mail(int id, bool read = false) { return VariantMap{{"mailid", id}, {"type", 1}, {"isread", read ? 1 : 0}}; }
VariantMap person(int userID, int time = 0) { return VariantMap{{"userid", userID}, {"time", time}}; }

std::vector<int> mailIDs(const VariantList& mailbox) {
    std::vector<int> ids;
    for (const Variant& entry : mailbox) ids.push_back(entry.at("mailid").asInt());
    return ids;
}

using MailAndFriends = PlayerStateFixture;

TEST_F(MailAndFriends, PushedMailKeepsTheMailboxInDescendingOrderWithinItsCapacity) {
    struct Case {
        int capacity;
        int pushed;
        std::vector<int> expected;
    };
    // A push is placed first and the list is trimmed from its low end after that. With capacity 3,
    // pushing 8 gives 9, 8, 7, 5 and the 5 goes; pushing 3 puts the new mail itself at the end, so
    // it is the one lost. A second 7 is kept beside the first, as ids are not made unique.
    for (const Case& c :
         {Case{30, 8, {9, 8, 7, 5}}, Case{30, 12, {12, 9, 7, 5}}, Case{30, 3, {9, 7, 5, 3}}, Case{30, 7, {9, 7, 7, 5}},
          Case{3, 8, {9, 8, 7}}, Case{3, 3, {9, 7, 5}}, Case{4, 8, {9, 8, 7, 5}} /* exactly full: nothing goes */}) {
        SCOPED_TRACE(::testing::Message() << "capacity " << c.capacity << " push " << c.pushed);
        // The capacity must be in the tables before the push; from the second pass on the manager
        // exists already and has to fetch them again.
        setConstants({{"DEFAULT_MAIL_LIST_SIZE", c.capacity}});
        pm().setupMailList({mail(9), mail(7), mail(5)});
        pm().addMailByDesc(mail(c.pushed));
        EXPECT_EQ(mailIDs(pm().getMailList()), c.expected);
    }
}

TEST_F(MailAndFriends, PushIntoAnEmptyMailboxAppends) {
    pm().addMailByDesc(mail(4));
    EXPECT_EQ(mailIDs(pm().getMailList()), (std::vector<int>{4}));
}

TEST_F(MailAndFriends, RemovingMailTakesTheFirstMatchAndANegativeIdEmptiesTheMailbox) {
    pm().setupMailList({mail(9), mail(7), mail(7, true), mail(5)});
    pm().removeMailByID(7);
    EXPECT_EQ(mailIDs(pm().getMailList()), (std::vector<int>{9, 7, 5}));
    // The copy left behind is the read one, so the unread 7 ahead of it was the one removed.
    EXPECT_TRUE(pm().isMailRead(7));
    pm().removeMailByID(42);
    EXPECT_EQ(pm().getMailList().size(), 3u);
    pm().removeMailByID(-1);
    EXPECT_TRUE(pm().getMailList().empty());
}

TEST_F(MailAndFriends, ReadFlagsDecideTheNewMailBadge) {
    EXPECT_FALSE(pm().hasNewMail());
    // Here the flag is a bool and not a number; both forms have to count as unread.
    pm().setupMailList({mail(9, true), VariantMap{{"mailid", 7}, {"isread", false}}});
    EXPECT_TRUE(pm().hasNewMail());
    EXPECT_FALSE(pm().isMailRead(7));
    // An unknown id gives the same answer as an unread mail, so false does not prove that the mail
    // exists.
    EXPECT_FALSE(pm().isMailRead(3));
    pm().setMailRead(7);
    pm().setMailRead(3);  // nobody: nothing
    EXPECT_TRUE(pm().isMailRead(7));
    EXPECT_FALSE(pm().hasNewMail());
    EXPECT_EQ(engine::lookup(pm().getMailDescByMailID(9), "isread").asInt(), 1);
    EXPECT_TRUE(pm().getMailDescByMailID(3).empty());
}

TEST_F(MailAndFriends, FriendListChangesByUserID) {
    loadStatus({{"friendmax", 2}});
    pm().setupFriendList({person(1, 30)});
    EXPECT_FALSE(pm().isFriendFull());
    pm().addFriendByDesc(person(2));
    pm().addFriendByDesc(person(2));  // the server decides on duplicates
    // Adding does not stop at the limit: with friendmax 2 the list grows to 3, and it must still
    // count as full beyond the limit, not just at it.
    EXPECT_EQ(pm().getFriendCount(), 3);
    EXPECT_TRUE(pm().isFriendFull());
    EXPECT_TRUE(pm().isPlayerAlreadyFriend(2));

    pm().updateFriendTime(VariantMap{{"userid", 1}, {"time", 600}});
    pm().updateFriendTime(VariantMap{{"userid", 9}, {"time", 600}});
    EXPECT_EQ(engine::lookup(pm().getFriendDescByFriendUserID(1), "time").asInt(), 600);

    // User 2 is in the list twice and one call takes one entry, so the count goes from 3 to 2 and
    // a second call is needed before the user is gone.
    pm().removeFriendByID(2);
    pm().removeFriendByID(9);
    EXPECT_EQ(pm().getFriendCount(), 2);
    pm().removeFriendByID(2);
    EXPECT_FALSE(pm().isPlayerAlreadyFriend(2));
}

TEST_F(MailAndFriends, FriendLookupPrefersFriendsThenPartnersAndKnowsTheTutorialFriend) {
    writeTable(PlayerManager::kTutorialFriendTable, VariantMap{{"userid", -100}, {"nickname", "Guide"}});
    // No friend list is set up yet, so the answer can come from the table alone.
    EXPECT_EQ(engine::lookup(pm().getFriendDescByFriendUserID(-100), "nickname").asString(), "Guide");

    pm().setupFriendList({VariantMap{{"userid", 5}, {"nickname", "friend"}}});
    pm().setupRandomFriendList(
        {VariantMap{{"userid", 5}, {"nickname", "partner"}}, VariantMap{{"userid", 6}, {"nickname", "partner only"}}});
    EXPECT_EQ(engine::lookup(pm().getFriendDescByFriendUserID(5), "nickname").asString(), "friend");
    EXPECT_EQ(engine::lookup(pm().getFriendDescByFriendUserID(6), "nickname").asString(), "partner only");
    EXPECT_TRUE(pm().getFriendDescByFriendUserID(7).empty());
}

TEST_F(MailAndFriends, UsedAssistingFriendIsMarkedOnThePartnerFirst) {
    pm().setupFriendList({person(5), person(8)});
    pm().setupRandomFriendList({VariantMap{{"userid", 5}, {"choose", 0}}});
    // User 5 is in both lists. The partner entry takes the mark and the friend entry does not even
    // gain the key; user 8 has no partner entry, so there the friend entry is marked.
    pm().setFriendUsed(5);
    EXPECT_EQ(pm().getRandomFriendList()[0].at("choose").asInt(), 1);
    EXPECT_FALSE(pm().getFriendList()[0].has("choose"));
    pm().setFriendUsed(8);
    EXPECT_EQ(pm().getFriendList()[1].at("choose").asInt(), 1);
    pm().setFriendUsed(-100);
    pm().setFriendUsed(77);
    EXPECT_EQ(pm().getFriendList().size(), 2u);
}

TEST_F(MailAndFriends, FacebookIsBoundWhenItsIdReadsAsANonZeroNumber) {
    struct Case {
        const char* id;
        bool bound;
    };
    // The number decides, not the text: "000" is zero and "abc" gives none, while "0042" reads as
    // 42. The fifteen-digit id does not fit in 32 bits and must still count as bound.
    for (const Case& c : {Case{"", false}, Case{"0", false}, Case{"000", false}, Case{"abc", false}, Case{"1234", true},
                          Case{"100004567890123", true}, Case{"0042", true}}) {
        SCOPED_TRACE(c.id);
        pm().setFacebookID(c.id);
        EXPECT_EQ(pm().isFacebookBinded(), c.bound);
    }
}

TEST_F(MailAndFriends, FacebookFriendsAreFoundByUserAndServerTogether) {
    pm().setupFacebookFriendList({VariantMap{{"userid", 5}, {"serverid", 1}, {"time", 0}},
                                  VariantMap{{"userid", 5}, {"serverid", 2}, {"time", 40}},
                                  VariantMap{{"userid", 6}, {"serverid", 2}, {"time", 0}}});
    EXPECT_EQ(engine::lookup(pm().getFacebookFriendDescByFriendUserID(5, 2), "time").asInt(), 40);
    EXPECT_TRUE(pm().isFacebookFriendByFriend(6, 2));
    EXPECT_FALSE(pm().isFacebookFriendByFriend(6, 1));
    EXPECT_TRUE(pm().getFacebookFriendDescByFriendUserID(7, 1).empty());
    // Entries with time 0 are the ones returned, in their old order: user 5 on server 2 has time
    // 40 and is left out.
    const VariantList available = pm().getFacebookFriendListUnexpired();
    ASSERT_EQ(available.size(), 2u);
    EXPECT_EQ(available[0].at("serverid").asInt(), 1);
    EXPECT_EQ(available[1].at("userid").asInt(), 6);
}

}  // namespace
