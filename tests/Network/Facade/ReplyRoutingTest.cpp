// Each reply reaches the request it answers: the frame's sequence number ties
// them, whatever else has been sent or given up meanwhile.

#include <gtest/gtest.h>

#include <string>

#include "FacadeFixture.h"
#include "engine/base/Log.h"

namespace {

class ReplyRouting : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        connect();
    }
    // Requests leave parked (no login); each one's number is what the server
    // would echo.
    uint32_t sendUnowned(_MsgEnum id) {
        const uint32_t seqno = transport().peek_next_seqno();
        EXPECT_EQ(net->sendMessage(id), 1);
        return seqno;
    }
    // The reply frame of request seqno, as the connection queues it.
    void answer(_MsgEnum id, uint32_t seqno, const std::string& body) { queue(id, body, seqno); }
    // The body of what a poll takes now, "" when it takes nothing.
    std::string take(_MsgEnum id, uint32_t ticket = 0) {
        if (net->newMessage(id, ticket) != 1) return "";
        EXPECT_EQ(net->receieveMessage(id, ticket), 1);
        return NetManager::maskedBodyText(net->getReceieveBody());
    }
};

TEST_F(ReplyRouting, TheReplyToAnOlderRequestOfTheSameIdIsDroppedWhetherItCameBeforeOrAfterTheNewerOne) {
    for (bool oldReplyFirst : {true, false}) {
        SCOPED_TRACE(oldReplyFirst ? "old reply queued before the newer send" : "old reply after the newer send");
        engine::LogCapture log;
        const uint32_t older = sendUnowned(MSG_DUEL_SEARCH);
        if (oldReplyFirst) answer(MSG_DUEL_SEARCH, older, R"({"gold":100})");
        const uint32_t newer = sendUnowned(MSG_DUEL_SEARCH);
        if (!oldReplyFirst) answer(MSG_DUEL_SEARCH, older, R"({"gold":100})");

        EXPECT_EQ(net->newMessage(MSG_DUEL_SEARCH), 0) << "the stale reply is not handed out";
        EXPECT_TRUE(log.contains("reply dropped")) << log.joined();
        EXPECT_EQ(transport().receive_count(), 0u);

        answer(MSG_DUEL_SEARCH, newer, R"({"gold":900})");
        EXPECT_EQ(take(MSG_DUEL_SEARCH), R"({"gold":900})");
        EXPECT_EQ(take(MSG_DUEL_SEARCH), "");
    }
}

TEST_F(ReplyRouting, AGivenUpRequestsReplyIsDroppedQueuedOrStillToComeAndNeverReachesTheNextOwner) {
    for (bool queuedBeforeRelease : {true, false}) {
        SCOPED_TRACE(queuedBeforeRelease ? "queued before release" : "arrives after release");
        engine::LogCapture log;
        const uint32_t gone = net->sendRequest(MSG_VIP_EXCHANGE_INFO, {{"type", 1}});
        ASSERT_NE(gone, 0u);
        if (queuedBeforeRelease) answer(MSG_VIP_EXCHANGE_INFO, gone, R"({"curtimes":3})");
        net->releaseRequest(gone);
        const uint32_t next = net->sendRequest(MSG_VIP_EXCHANGE_INFO, {{"type", 2}});
        ASSERT_NE(next, 0u);
        if (!queuedBeforeRelease) answer(MSG_VIP_EXCHANGE_INFO, gone, R"({"curtimes":3})");

        EXPECT_EQ(take(MSG_VIP_EXCHANGE_INFO, next), "");
        EXPECT_EQ(take(MSG_VIP_EXCHANGE_INFO), "") << "nor to a poll by id";
        EXPECT_TRUE(log.contains("reply dropped")) << log.joined();

        answer(MSG_VIP_EXCHANGE_INFO, next, R"({"curtimes":5})");
        EXPECT_EQ(take(MSG_VIP_EXCHANGE_INFO, next), R"({"curtimes":5})");
    }
}

// A resent request may be answered twice under its number: the copy its
// request does not take names a number already answered.
TEST_F(ReplyRouting, AReplySentTwiceReachesOnlyItsRequestAndTheNextRequestOfItsIdGetsItsOwn) {
    struct Case {
        const char* name;
        bool owned;
        bool copyBeforeTake;
    } cases[] = {
        {"ticket, both copies queued before the take", true, true},
        {"ticket, second copy after the take", true, false},
        {"poll by id, both copies queued before the take", false, true},
        {"poll by id, second copy after the take", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        const uint32_t first = c.owned ? net->sendRequest(MSG_SUMMON, {{"n", 1}}) : sendUnowned(MSG_SUMMON);
        ASSERT_NE(first, 0u);
        const uint32_t firstTicket = c.owned ? first : 0;
        answer(MSG_SUMMON, first, R"({"n":1})");
        if (c.copyBeforeTake) answer(MSG_SUMMON, first, R"({"n":1})");
        EXPECT_EQ(take(MSG_SUMMON, firstTicket), R"({"n":1})");

        const uint32_t second = c.owned ? net->sendRequest(MSG_SUMMON, {{"n", 2}}) : sendUnowned(MSG_SUMMON);
        ASSERT_NE(second, 0u);
        const uint32_t secondTicket = c.owned ? second : 0;
        if (!c.copyBeforeTake) answer(MSG_SUMMON, first, R"({"n":1})");
        EXPECT_EQ(take(MSG_SUMMON, secondTicket), "") << "the copy is not the second request's answer";
        EXPECT_EQ(take(MSG_SUMMON), "") << "nor any poll's by id";
        EXPECT_EQ(transport().receive_count(), 0u) << "dropped, not kept for later";
        EXPECT_TRUE(log.contains("reply dropped")) << log.joined();

        answer(MSG_SUMMON, second, R"({"n":2})");
        EXPECT_EQ(take(MSG_SUMMON, secondTicket), R"({"n":2})");
        EXPECT_EQ(transport().request_record_count(), 0u);
    }
}

// Whatever the record cap has pushed out since, the number stays given up.
TEST_F(ReplyRouting, AGivenUpRequestsLateReplyAfterMoreThanAThousandNewerRequestsReachesNoLaterOne) {
    const uint32_t gone = net->sendRequest(MSG_VIP_EXCHANGE_INFO, {{"type", 1}});
    ASSERT_NE(gone, 0u);
    net->releaseRequest(gone);
    for (std::size_t i = 0; i <= zq_sockets::kMaxRequestRecords; ++i)
        ASSERT_NE(net->sendRequest(MSG_MAIL_LIST, {}), 0u);
    const uint32_t next = net->sendRequest(MSG_VIP_EXCHANGE_INFO, {{"type", 2}});
    ASSERT_NE(next, 0u);
    engine::LogCapture log;
    answer(MSG_VIP_EXCHANGE_INFO, gone, R"({"curtimes":3})");

    EXPECT_EQ(take(MSG_VIP_EXCHANGE_INFO, next), "");
    EXPECT_EQ(take(MSG_VIP_EXCHANGE_INFO), "");
    EXPECT_TRUE(log.contains("reply dropped")) << log.joined();
    answer(MSG_VIP_EXCHANGE_INFO, next, R"({"curtimes":5})");
    EXPECT_EQ(take(MSG_VIP_EXCHANGE_INFO, next), R"({"curtimes":5})");
}

TEST_F(ReplyRouting, TwoOwnersOfOneIdEachTakeTheirOwnReplyAndPollsByIdTakeNeither) {
    const uint32_t first = net->sendRequest(MSG_DUEL_PLAYER_INFO, {{"userid", 1}});
    const uint32_t second = net->sendRequest(MSG_DUEL_PLAYER_INFO, {{"userid", 2}});
    ASSERT_TRUE(first != 0 && second != 0 && first != second);
    answer(MSG_DUEL_PLAYER_INFO, second, R"({"userid":2})");
    answer(MSG_DUEL_PLAYER_INFO, first, R"({"userid":1})");

    EXPECT_EQ(take(MSG_DUEL_PLAYER_INFO), "");
    EXPECT_EQ(take(MSG_DUEL_PLAYER_INFO, second), R"({"userid":2})");
    EXPECT_EQ(take(MSG_DUEL_PLAYER_INFO, first), R"({"userid":1})");
    EXPECT_EQ(net->getReceieveSendBody().size(), 0u) << "parked requests are not on the answered record";
}

TEST_F(ReplyRouting, PushesAndPseudoRepliesReachEveryPollOfTheirIdAsBefore) {
    // An unowned purchase check waits, as the store manager's does; its push
    // twin and the reply both stay where they always went.
    const uint32_t check = sendUnowned(MSG_PURCHASE_CHECK);
    const uint32_t owned = net->sendRequest(MSG_MAIL_LIST, {});
    queue(MSG_PURCHASE_CHECK, R"({"jewel":5})", 0);
    queue(MSG_MAIL_NOTIFY, R"({"mail":1})", 0);
    queue(MSG_GATE_CONFIG, R"({"noticetype":3})", zq_sockets::kGateSeqno);
    // A push under the id an owner waits on (a kept push no request asks for).
    const uint32_t unusedOwner = net->sendRequest(MSG_UNUSED_PUSH, {});
    queue(MSG_UNUSED_PUSH, R"({"push":1})", 0);

    EXPECT_EQ(take(MSG_MAIL_NOTIFY), R"({"mail":1})") << "an owned request of another id holds nothing back";
    EXPECT_EQ(take(MSG_UNUSED_PUSH, unusedOwner), R"({"push":1})") << "a push goes to the owner's poll too";
    EXPECT_EQ(take(MSG_MAIL_LIST, owned), "");
    EXPECT_EQ(take(MSG_GATE_CONFIG), R"({"noticetype":3})");
    answer(MSG_PURCHASE_CHECK, check, R"({"jewel":6})");
    EXPECT_EQ(take(MSG_PURCHASE_CHECK), R"({"jewel":6})") << "newest first";
    EXPECT_EQ(take(MSG_PURCHASE_CHECK), R"({"jewel":5})");
}

TEST_F(ReplyRouting, AReplyNamingNoRequestOfItsIdGoesToAPollByIdOrTicketAsBefore) {
    const uint32_t owned = net->sendRequest(MSG_MAIL_LIST, {});
    sendUnowned(MSG_FRIEND_LIST);
    // A number never sent, and the number of a request of another id.
    queue(MSG_MAIL_LIST, R"({"n":1})", 5000);
    queue(MSG_MAIL_LIST, R"({"n":2})", owned + 1);
    EXPECT_EQ(take(MSG_MAIL_LIST, owned), R"({"n":2})");
    EXPECT_EQ(take(MSG_MAIL_LIST), R"({"n":1})");
}

TEST_F(ReplyRouting, AResetForgetsEveryRecordSoNothingIsHeldBack) {
    const uint32_t owned = net->sendRequest(MSG_MAIL_LIST, {});
    net->resetNetManager();
    connect();
    // Whatever arrives under that number now names no request.
    queue(MSG_MAIL_LIST, R"({"n":1})", owned);
    EXPECT_EQ(take(MSG_MAIL_LIST), R"({"n":1})");
}

}  // namespace
