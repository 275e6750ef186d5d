/*
 * Queues pushes by hand, runs a check pass with notifyCheck, and compares what the player and
 * scene recorders wrote down. A pass takes frames out of the transport's receive queue, applies
 * them to the player, and lets the scene show a notice, a dot or a dialog. The recorders keep
 * adding to their call lists, so a test either expects the whole history or clears the lists
 * first. The purchase tests also depend on the sequence number given to queue: 0 marks a push,
 * while other numbers mark replies that a pass must leave alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FacadeFixture.h"

using engine::VariantMap;
using Calls = std::vector<std::string>;

class PushCheckTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        // A pass on a manager that has no game connection does nothing, so the tests below would
        // record no calls without this.
        connect();
    }
    // Puts a reply body in place so a test can see whether a push replaced it.
    void takeMarkerReply() {
        // The number 200 makes this a reply rather than a push, and taking it also sets the last
        // reply id to MSG_PLAYER_STATUS.
        queue(MSG_PLAYER_STATUS, R"({"marker":1})", 200);
        // A failed ASSERT here leaves this helper but not the calling test, which then carries on
        // without the marker.
        ASSERT_EQ(1, net->receieveMessage(MSG_PLAYER_STATUS));
    }
};

TEST_F(PushCheckTest, WithoutAGameConnectionAPassDoesNothing) {
    // A second manager that never connects still reads the same transport queue, so it can see the
    // mail queued below.
    NetManager* fresh = new NetManager(&scheduler);
    fresh->setPlayerEvents(&player);
    queue(MSG_MAIL_NOTIFY, R"({"mailid":3})");
    fresh->notifyCheck(1.0f);
    EXPECT_TRUE(player.calls.empty());
    // The mail is still waiting after the pass, so it was left in place rather than taken and
    // thrown away.
    EXPECT_EQ(1, fresh->newMessage(MSG_MAIL_NOTIFY));
    fresh->release();
}

TEST_F(PushCheckTest, LoginElsewhereRaisesItsDialogAndTheMailPushIsNeverApplied) {
    queue(MSG_MULTIPLE_LOGIN, "{}");
    queue(MSG_MAIL_NOTIFY, R"({"mailid":3})");
    net->notifyCheck(1.0f);
    EXPECT_EQ((Calls{"fatal 1 0"}), scene.calls);
    EXPECT_TRUE(player.calls.empty());
    // Both frames are gone: the mail left the queue without reaching the player, so no later pass
    // can apply it.
    EXPECT_EQ(0u, transport().receive_count());
}

// One pass applies one mail, and the newest goes first: mailid 2 in the first pass, mailid 1 in
// the second. The third pass finds the queue empty and adds nothing.
TEST_F(PushCheckTest, TwoMailPushesAreAddedInTwoPassesLaterQueuedFirst) {
    queue(MSG_MAIL_NOTIFY, R"({"mailid":1})");
    queue(MSG_MAIL_NOTIFY, R"({"mailid":2})");
    net->notifyCheck(1.0f);
    EXPECT_EQ((Calls{R"(mail {"mailid":2})"}), player.calls);
    net->notifyCheck(1.0f);
    EXPECT_EQ((Calls{R"(mail {"mailid":2})", R"(mail {"mailid":1})"}), player.calls);
    EXPECT_EQ((Calls{"mail notice", "mail notice"}), scene.calls);
    net->notifyCheck(1.0f);
    EXPECT_EQ(2u, player.calls.size());
}

TEST_F(PushCheckTest, EachKeptPushReachesItsHandler) {
    struct Case {
        uint32_t id;
        const char* body;
        Calls player;
        Calls scene;
    };
    // For quests, a non-empty list hides overdue_list: list [7] with overdue [9] records "quest
    // done 7" alone, with no dot. When list is empty or absent, the overdue ids are reported and
    // the dot is shown once, even for two ids. Expected bodies have their keys in sorted order, so
    // "name" comes before "userid" whatever order was sent.
    const Case cases[] = {
        {MSG_FRIEND_ADD_NOTIFY,
         R"({"userid":5,"name":"amy"})",
         {R"(friend {"name":"amy","userid":5})"},
         {"friend notice"}},
        {MSG_FRIEND_REMOVE_NOTIFY, R"({"userid":42})", {"remove friend 42"}, {"friend notice"}},
        {MSG_FRIEND_TIME_NOTIFY, R"({"userid":42,"time":99})", {R"(friend time {"time":99,"userid":42})"}, {}},
        {MSG_ACHIEVEMENT_NOTIFY,
         R"({"list":[[3,10],[4,20]]})",
         {"achievement {\"n\":[3,10]}", "achievement {\"n\":[4,20]}"},
         {}},
        {MSG_QUEST_NOTIFY, R"({"list":[7],"overdue_list":[9]})", {"quest done 7"}, {}},
        {MSG_QUEST_NOTIFY, R"({"list":[],"overdue_list":[9]})", {"quest gone 9"}, {"quest dot"}},
        {MSG_QUEST_NOTIFY, R"({"overdue_list":[9,10]})", {"quest gone 9", "quest gone 10"}, {"quest dot"}},
        {MSG_QUEST_NOTIFY, R"({"list":[1,2]})", {"quest done 1", "quest done 2"}, {}},
        {MSG_QUEST_NOTIFY, "{}", {}, {}},
        {MSG_UNUSED_PUSH, "{}", {}, {}},
    };
    for (const Case& c : cases) {
        // The recorders accumulate, so without clearing them a case would also see the calls of
        // the cases before it.
        player.calls.clear();
        scene.calls.clear();
        queue(c.id, c.body);
        net->notifyCheck(1.0f);
        EXPECT_EQ(c.player, player.calls) << c.id << " " << c.body;
        EXPECT_EQ(c.scene, scene.calls) << c.id << " " << c.body;
    }
}

// A push can overwrite the body that getReceieveBody returns, so a screen still reading its last
// reply may find other data there. Mail and friend-add leave that body as it was; the other pushes
// listed here put their own in its place.
TEST_F(PushCheckTest, OnlySomePushesReplaceTheLastReplyBody) {
    struct Case {
        uint32_t id;
        const char* body;
        bool replaces;
    };
    const Case cases[] = {
        {MSG_MAIL_NOTIFY, R"({"mailid":1})", false},
        {MSG_FRIEND_ADD_NOTIFY, R"({"userid":1})", false},
        {MSG_FRIEND_REMOVE_NOTIFY, R"({"userid":1})", true},
        {MSG_FRIEND_TIME_NOTIFY, R"({"userid":1,"time":2})", true},
        {MSG_ACHIEVEMENT_NOTIFY, R"({"list":[]})", true},
        {MSG_QUEST_NOTIFY, R"({"list":[1]})", true},
        {MSG_PURCHASE_CHECK, R"({"jewel":1,"vipday":2,"vipexp":3,"firstpurchaseflags":4})", true},
    };
    for (const Case& c : cases) {
        // The marker goes in again for each case, because an earlier case may have overwritten it.
        takeMarkerReply();
        queue(c.id, c.body);
        net->notifyCheck(1.0f);
        EXPECT_EQ(!c.replaces, net->getReceieveBody().count("marker") == 1) << c.id;
        if (c.replaces) {
            EXPECT_EQ(NetManager::jsonTextToMap(c.body), net->getReceieveBody()) << c.id;
        }
        // The last reply id stays that of the marker reply even when the body was replaced, so id
        // and body can then belong to different messages.
        EXPECT_EQ(MSG_PLAYER_STATUS, net->getReceievePara()) << c.id;
    }
}

// The four balances are applied together or not at all. A push lacking firstpurchaseflags changes
// nothing, and one with errno 210 changes nothing although all four values are there, so its zeros
// never overwrite real balances.
TEST_F(PushCheckTest, PurchasePushSetsTheBalancesOnlyWhenWholeAndWithoutErrno) {
    struct Case {
        const char* body;
        Calls player;
        Calls scene;
    };
    const Case cases[] = {
        {R"({"jewel":10,"vipday":2,"vipexp":30,"firstpurchaseflags":5})",
         {"diamond 10", "vipday 2", "vipexp 30", "first purchase 5", "purchased"},
         {"top bar"}},
        {R"({"errno":210,"jewel":0,"vipday":0,"vipexp":0,"firstpurchaseflags":0})", {}, {}},
        {R"({"errno":0})", {}, {}},
        {R"({"jewel":10,"vipday":2,"vipexp":30})", {}, {}},
        {"broken", {}, {}},
    };
    for (const Case& c : cases) {
        player.calls.clear();
        scene.calls.clear();
        // The "purchased" call expected by the first case is made only while this flag is false.
        player.purchased = false;
        queue(MSG_PURCHASE_CHECK, c.body);
        net->notifyCheck(1.0f);
        EXPECT_EQ(c.player, player.calls) << c.body;
        EXPECT_EQ(c.scene, scene.calls) << c.body;
        EXPECT_EQ(0, net->newMessage(MSG_PURCHASE_CHECK)) << "an ignored push is still taken: " << c.body;
    }
    player.calls.clear();
    player.purchased = true;
    queue(MSG_PURCHASE_CHECK, R"({"jewel":1,"vipday":0,"vipexp":0,"firstpurchaseflags":0})");
    net->notifyCheck(1.0f);
    EXPECT_EQ((Calls{"diamond 1", "vipday 0", "vipexp 0", "first purchase 0"}), player.calls)
        << "an earlier purchase is not marked again";
}

// All three frames share one id and differ by sequence number. The pass picks the one numbered 0
// (jewel 7), although the reply numbered 301 was queued after it.
TEST_F(PushCheckTest, TheStoreReplyToTheReceiptCheckIsLeftForTheStoreManager) {
    queue(MSG_PURCHASE_CHECK, R"({"errno":210})", 300, R"({"receipt":"r"})");
    queue(MSG_PURCHASE_CHECK, R"({"jewel":7,"vipday":1,"vipexp":2,"firstpurchaseflags":3})", 0);
    queue(MSG_PURCHASE_CHECK, R"({"jewel":99,"vipday":9,"vipexp":9,"firstpurchaseflags":9})", 301);
    net->notifyCheck(1.0f);
    EXPECT_EQ((Calls{"diamond 7", "vipday 1", "vipexp 2", "first purchase 3", "purchased"}), player.calls);

    // Both replies are still there for the store, newest first.
    ASSERT_EQ(1, net->receieveMessage(MSG_PURCHASE_CHECK));
    EXPECT_EQ(99, net->getReceieveBody()["jewel"].asInt());
    // A reply with errno 210 is still handed over with result 1, so the caller must look at errno
    // itself.
    ASSERT_EQ(1, net->receieveMessage(MSG_PURCHASE_CHECK));
    EXPECT_EQ(210, net->getReceieveBody()["errno"].asInt());
    EXPECT_EQ((VariantMap{{"receipt", "r"}}), net->getReceieveSendBody());
    EXPECT_EQ(0, net->newMessage(MSG_PURCHASE_CHECK));
}

// The pushes sit between two replies in the queue. Passes take jewel 2, then jewel 1, and a third
// pass finds nothing to apply, leaving replies 301 and 300 with their own receipts.
TEST_F(PushCheckTest, PurchasePushesAreTakenNewestFirstAndRepliesStayAsTheyCame) {
    queue(MSG_PURCHASE_CHECK, R"({"ok":300})", 300, R"({"receipt":"a"})");
    queue(MSG_PURCHASE_CHECK, R"({"jewel":1,"vipday":0,"vipexp":0,"firstpurchaseflags":0})", 0);
    queue(MSG_PURCHASE_CHECK, R"({"jewel":2,"vipday":0,"vipexp":0,"firstpurchaseflags":0})", 0);
    queue(MSG_PURCHASE_CHECK, R"({"ok":301})", 301, R"({"receipt":"b"})");
    player.purchased = true;
    for (const char* diamonds : {"diamond 2", "diamond 1"}) {
        player.calls.clear();
        net->notifyCheck(1.0f);
        ASSERT_FALSE(player.calls.empty());
        EXPECT_EQ(diamonds, player.calls.front());
    }
    player.calls.clear();
    net->notifyCheck(1.0f);
    EXPECT_TRUE(player.calls.empty());
    for (int reply : {301, 300}) {
        ASSERT_EQ(1, net->receieveMessage(MSG_PURCHASE_CHECK));
        EXPECT_EQ(reply, net->getReceieveBody()["ok"].asInt());
        EXPECT_EQ(reply == 301 ? "b" : "a", net->getReceieveSendBody()["receipt"].asString());
    }
}

TEST_F(PushCheckTest, TheTimerRunsOnePassASecondBetweenStartAndStop) {
    EXPECT_TRUE(net->startNotifyTimer());
    // Starting a running timer succeeds but adds no second one. With two timers, both queued
    // pushes would be gone after the first second.
    EXPECT_TRUE(net->startNotifyTimer());
    EXPECT_TRUE(net->isNotifyTimerOn());
    queue(MSG_FRIEND_REMOVE_NOTIFY, R"({"userid":1})");
    queue(MSG_FRIEND_REMOVE_NOTIFY, R"({"userid":2})");
    scheduler.update(0.5f);
    EXPECT_TRUE(player.calls.empty());
    // The two half seconds add up to exactly one interval, which gives one pass and so one push,
    // the newest.
    scheduler.update(0.5f);
    EXPECT_EQ((Calls{"remove friend 2"}), player.calls);

    net->stopNotifyTimer();
    EXPECT_FALSE(net->isNotifyTimerOn());
    // A full second goes by while the timer is stopped, and the push for userid 1 stays queued
    // until the restarted timer fires.
    scheduler.update(1.0f);
    EXPECT_EQ(1u, player.calls.size());
    EXPECT_TRUE(net->startNotifyTimer());
    scheduler.update(1.0f);
    EXPECT_EQ((Calls{"remove friend 2", "remove friend 1"}), player.calls);
}
