#include "Network/zq_sockets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "Network/MsgCatalogue.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

// Polls in real time (I/O thread hand-offs only), bounded.
template <typename Pred>
bool waitFor(Pred pred) {
    for (int i = 0; i < 2500; ++i) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return pred();
}

TransportSettings quiet() {
    TransportSettings s;
    s.start_threads = false;
    return s;
}

message frame(uint32_t id, uint32_t seqno, const std::string& text) {
    message m;
    m.client_encode(text, id);
    m.set_seqno(seqno);
    return m;
}

}  // namespace

TEST(ReceiveQueue, KeepsOnlyTheListedPushesAndKicksOnAnUnauthorisedLogin) {
    struct Case {
        uint32_t id;
        std::string body;
        bool kept;
        UIState state;
    } cases[] = {
        {3009, "{}", false, UI_STATE_NORMAL},
        {3008, "{}", true, UI_STATE_NORMAL},
        {3010, "{}", true, UI_STATE_NORMAL},
        {3011, "{}", true, UI_STATE_NORMAL},
        {3012, "{}", true, UI_STATE_NORMAL},
        {1004, "{}", true, UI_STATE_NORMAL},
        {1005, "{}", true, UI_STATE_NORMAL},
        {6003, "{}", true, UI_STATE_NORMAL},
        {8002, "{}", true, UI_STATE_NORMAL},
        {2006, "{}", true, UI_STATE_NORMAL},
        {2002, R"({"errno":307})", false, UI_STATE_KICK},
        {2002, "{}", false, UI_STATE_NORMAL},
        {2020, R"({"errno":306})", false, UI_STATE_NORMAL},
        {2002, "not json", false, UI_STATE_NORMAL},
    };
    for (const Case& c : cases) {
        zq_sockets net(quiet());
        message m = frame(c.id, 0, c.body);
        net.add_msg_of_receive(m, MSG_RESULT_RECEIVED);
        EXPECT_EQ(net.new_msg(c.id), c.kept) << c.id;
        EXPECT_EQ(net.get_ui_state(), c.state) << c.id;
        EXPECT_EQ(net.get_isCloseAutoSend(), c.id == 2006) << c.id;
    }
}

TEST(ReceiveQueue, RepliesAlwaysQueueWithTheRequestTheyAnswer) {
    zq_sockets net(quiet());
    net.add_msg_of_send_ok(frame(2008, 100, R"({"lang":1})"));
    message reply = frame(2008, 100, "{}");
    net.add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
    message stray = frame(2008, 777, "{}");
    stray.answered_id = 5;  // left over from an earlier frame
    stray.answered_body = "old";
    net.add_msg_of_receive(stray, MSG_RESULT_RECEIVED);

    message out;
    ASSERT_TRUE(net.get_msg_of_receive(2008, out));
    EXPECT_EQ(out.get_seqno(), 777u) << "the most recent first";
    EXPECT_EQ(out.answered_id, 0u);
    EXPECT_EQ(out.answered_body, "");
    ASSERT_TRUE(net.get_msg_of_receive(2008, out));
    EXPECT_EQ(out.answered_id, 2008u);
    EXPECT_EQ(out.answered_body, R"({"lang":1})");
    EXPECT_EQ(out.result, MSG_RESULT_RECEIVED);
    EXPECT_FALSE(net.get_msg_of_receive(2008, out));
    EXPECT_EQ(net.send_ok_count(), 0u);
}

TEST(ReceiveQueue, ASecondReplyToTheSameNumberCarriesNoAnsweredFields) {
    zq_sockets net(quiet());
    net.add_msg_of_send_ok(frame(4007, 130, R"({"n":1})"));
    for (const char* body : {R"({"copy":1})", R"({"copy":2})"}) {
        message reply = frame(4007, 130, body);
        net.add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
    }
    message out;
    ASSERT_TRUE(net.get_msg_of_receive(4007, out));
    EXPECT_EQ(out.body_text(), R"({"copy":2})") << "the later copy first";
    EXPECT_EQ(out.answered_id, 0u);
    EXPECT_EQ(out.answered_body, "");
    ASSERT_TRUE(net.get_msg_of_receive(4007, out));
    EXPECT_EQ(out.answered_body, R"({"n":1})");
}

TEST(ReceiveQueue, TakingAPushLeavesRepliesOfTheSameIdInOrder) {
    zq_sockets net(quiet());
    struct Queued {
        uint32_t seqno;
        const char* body;
    } queued[] = {{300, R"({"r":1})"}, {0, R"({"p":1})"}, {301, R"({"r":2})"}, {0, R"({"p":2})"}};
    for (const Queued& q : queued) {
        message m = frame(1004, q.seqno, q.body);
        net.add_msg_of_receive(m, MSG_RESULT_RECEIVED);
    }
    message other = frame(3008, 0, "{}");
    net.add_msg_of_receive(other, MSG_RESULT_RECEIVED);
    message out;
    for (const char* expected : {R"({"p":2})", R"({"p":1})"}) {
        ASSERT_TRUE(net.get_push_of_receive(1004, out));
        EXPECT_EQ(out.body_text(), expected);
        EXPECT_EQ(out.get_seqno(), 0u);
    }
    EXPECT_FALSE(net.get_push_of_receive(1004, out));
    EXPECT_FALSE(net.get_push_of_receive(2008, out));
    EXPECT_TRUE(net.new_msg(1004)) << "the replies are still there";
    for (uint32_t seqno : {301u, 300u}) {
        ASSERT_TRUE(net.get_msg_of_receive(1004, out));
        EXPECT_EQ(out.get_seqno(), seqno);
    }
    EXPECT_FALSE(net.new_msg(1004)) << "the cached answer follows every take";
    EXPECT_EQ(net.receive_count(), 1u);
}

TEST(ReceiveQueue, ClearAllForgetsEverythingAndTheCachedAnswers) {
    zq_sockets net(quiet());
    message push = frame(2006, 0, "{}");
    net.add_msg_of_receive(push, MSG_RESULT_RECEIVED);
    net.add_msg_of_send_ok(frame(2008, 100, ""));
    net.add_msg_of_send_error(frame(2008, 101, ""));
    net.add_msgSendTimeList(101, 2008);
    net.set_ui_state(UI_STATE_KICK);
    ASSERT_TRUE(net.new_msg(2006));
    ASSERT_TRUE(net.get_isCloseAutoSend());

    net.clear_all();
    EXPECT_FALSE(net.new_msg(2006));
    EXPECT_EQ(net.send_ok_count() + net.send_error_count() + net.send_time_count(), 0u);
    EXPECT_EQ(net.get_oldest_time(), 0);
    EXPECT_EQ(net.get_ui_state(), UI_STATE_NORMAL);
    EXPECT_FALSE(net.get_isCloseAutoSend());
    EXPECT_FALSE(net.is_reset_due());
}

TEST(SendOkStore, TheHundredAndFirstRequestEvictsTheOldest) {
    zq_sockets net(quiet());
    for (uint32_t seq = 100; seq <= 200; ++seq) net.add_msg_of_send_ok(frame(2008, seq, ""));
    EXPECT_EQ(net.send_ok_count(), 100u);
    message out;
    EXPECT_FALSE(net.get_msg_of_send_ok(100, out));
    ASSERT_TRUE(net.get_msg_of_send_ok(out));
    EXPECT_EQ(out.get_seqno(), 101u);
}

TEST(SendOkStore, AnEntryAlreadyFiledUnderANumberStays) {
    zq_sockets net(quiet());
    net.add_msg_of_send_ok(frame(1001, 0, ""));
    net.add_msg_of_send_ok(frame(2002, 0, ""));
    message out;
    ASSERT_TRUE(net.get_msg_of_send_ok(0, out));
    EXPECT_EQ(out.get_id(), 1001u);
}

// The cap bounds the records of requests still in flight; a reply to one
// it pushed out names a number already given up.
TEST(RequestRecords, HoldAThousandRequestsAndTheNextPushesOutTheOldest) {
    struct Case {
        const char* name;
        std::size_t requests;
        bool replyBeforeTheLast;  // the oldest's reply is queued before the last send
        bool oldestAnswered;
    } cases[] = {
        {"at the cap", zq_sockets::kMaxRequestRecords, false, true},
        {"one past the cap", zq_sockets::kMaxRequestRecords + 1, false, false},
        {"one past the cap, its reply already queued", zq_sockets::kMaxRequestRecords + 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zq_sockets net(quiet());
        int32_t id = net.create_connect("127.0.0.1", "1");  // never logged in: every request is parked
        const uint32_t oldest = net.peek_next_seqno();
        for (std::size_t i = 0; i < c.requests; ++i) {
            if (c.replyBeforeTheLast && i + 1 == c.requests) {
                message reply = frame(2008, oldest, R"({"oldest":1})");
                net.add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
            }
            message request;
            request.client_encode("{}", 2008);
            ASSERT_EQ(net.send(id, request, true), 1);
        }
        EXPECT_EQ(net.request_record_count(), zq_sockets::kMaxRequestRecords);
        if (!c.replyBeforeTheLast) {
            message reply = frame(2008, oldest, R"({"oldest":1})");
            net.add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
        }
        message next = frame(2008, oldest + 1, R"({"next":1})");
        net.add_msg_of_receive(next, MSG_RESULT_RECEIVED);

        message out;
        EXPECT_EQ(net.get_msg_of_receive(2008, out, oldest), c.oldestAnswered);
        EXPECT_FALSE(net.get_msg_of_receive(2008, out)) << "nor does a poll by id take it";
        ASSERT_TRUE(net.get_msg_of_receive(2008, out, oldest + 1)) << "the next oldest keeps its record";
        EXPECT_EQ(out.body_text(), R"({"next":1})");
        EXPECT_EQ(net.receive_count(), 0u);
    }
}

// Each connection knows the numbers stamped on it: a reply the replaced
// connection still reads after a reset names one of its own, given up with
// it, while the new connection never stamped that number.
TEST(RequestRecords, AReplyReadOnAReplacedConnectionReachesNoRequestOfTheNextOne) {
    zq_sockets net(quiet());
    int32_t old = net.create_connect("127.0.0.1", "1");
    message first;
    first.client_encode(R"({"n":1})", 4007);
    ASSERT_EQ(net.send(old, first, true), 1);
    net.close_scoket(old);
    int32_t next = net.create_connect("127.0.0.1", "1");
    message second;
    second.client_encode(R"({"n":2})", 4007);
    ASSERT_EQ(net.send(next, second, true), 1);

    engine::LogCapture log;
    message late = frame(4007, first.get_seqno(), R"({"n":1})");
    late.socket_id = old;
    net.add_msg_of_receive(late, MSG_RESULT_RECEIVED);
    message out;
    EXPECT_FALSE(net.get_msg_of_receive(4007, out, second.get_seqno()));
    EXPECT_FALSE(net.get_msg_of_receive(4007, out));
    EXPECT_EQ(net.receive_count(), 0u);
    EXPECT_TRUE(log.contains("reply dropped")) << log.joined();

    // Just below and just above the one number the new connection stamped.
    for (uint32_t seqno : {first.get_seqno(), second.get_seqno() + 1}) {
        message stray = frame(4007, seqno, R"({"stray":1})");
        stray.socket_id = next;
        net.add_msg_of_receive(stray, MSG_RESULT_RECEIVED);
        ASSERT_TRUE(net.get_msg_of_receive(4007, out))
            << seqno << ": a number this connection never stamped goes by id";
        EXPECT_EQ(out.body_text(), R"({"stray":1})");
    }
}

// A reply of another id goes to polls by id while the number it names is in
// flight; once that request is answered it names an answered number.
TEST(RequestRecords, AReplyUnderAnotherIdsNumberGoesWithThatNumbersRequest) {
    zq_sockets net(quiet());
    int32_t id = net.create_connect("127.0.0.1", "1");
    message request;
    request.client_encode("{}", 3001);
    ASSERT_EQ(net.send(id, request, true), 1);
    const uint32_t seqno = request.get_seqno();
    message other = frame(2008, seqno, R"({"other":1})");
    net.add_msg_of_receive(other, MSG_RESULT_RECEIVED);
    EXPECT_TRUE(net.new_msg(2008));

    message reply = frame(3001, seqno, "{}");
    net.add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
    message out;
    ASSERT_TRUE(net.get_msg_of_receive(3001, out, seqno));
    EXPECT_FALSE(net.new_msg(2008));
    EXPECT_EQ(net.receive_count(), 0u) << "dropped, not left hidden in the queue";
}

TEST(SendTimeList, TracksTheOldestRequestFromSequenceNumberOneHundred) {
    engine::ManualClock clock(50.0, 1.7e9);
    engine::ScopedClock scoped(clock);
    zq_sockets net(quiet());
    net.add_msgSendTimeList(5, 104);
    EXPECT_EQ(net.get_oldest_time(), 0) << "lookups do not count";
    net.add_msgSendTimeList(101, 3001);
    clock.advance(3);
    net.add_msgSendTimeList(102, 2008);
    EXPECT_EQ(net.get_oldest_id(), 3001u);
    EXPECT_EQ(net.get_oldest_time(), 1700000000);
    net.del_msgSendTimeList(101);
    EXPECT_EQ(net.get_oldest_id(), 2008u);
    EXPECT_EQ(net.get_oldest_time(), 1700000003);
    net.del_msgSendTimeList(102);
    EXPECT_EQ(net.get_oldest_id(), 1001u);
    EXPECT_EQ(net.get_oldest_time(), 0);
}

// Login replies reach the connection's add_msg after the record of the
// request they answer was filed.
TEST(LoginReply, ArmsReloginOnlyForASuccessfulLogin) {
    struct Case {
        uint32_t id;
        std::string request;
        std::string reply;
        int login;
        uint32_t reloginId;
        std::string reloginText;
    } cases[] = {
        {2002, R"({"uid":"a"})", R"({"gold":1})", 1, 2002, R"({"uid":"a"})"},
        {2002, R"({"uid":"a"})", "null", 1, 2002, R"({"uid":"a"})"},
        {2018, R"({"g":"b"})", "{}", 1, 2018, R"({"g":"b"})"},
        {2002, R"({"uid":"a"})", R"({"errno":0})", 0, 0, ""},
        {2002, R"({"uid":"a"})", "broken", 0, 0, ""},
        {2020, R"({"sdk":1})", R"({"isbind":0})", 0, 0, ""},
        {2020, R"({"sdk":1})", R"({"isbind":1,"uid":"z"})", 1, 2002, R"({"isbind":1,"uid":"z"})"},
        // "isbind" counts by its integer value, as the start-up reads it.
        {2020, R"({"sdk":1})", R"({"isbind":true})", 1, 2002, R"({"isbind":true})"},
        {2012, R"({"sdk":1})", R"({"isbind":"1"})", 1, 2002, R"({"isbind":"1"})"},
        {2020, R"({"sdk":1})", R"({"isbind":false})", 0, 0, ""},
        {2020, R"({"sdk":1})", R"({"isbind":2})", 0, 0, ""},
        {2020, R"({"sdk":1})", R"({"uid":"z"})", 0, 0, ""},
        {2012, R"({"sdk":1})", R"({"uid":"z"})", 0, 0, ""},
        {2008, "{}", "{}", 0, 0, ""},
    };
    for (const Case& c : cases) {
        zq_sockets net(quiet());
        auto connection = std::make_shared<base_socket>(net, "127.0.0.1", "1", net.io());
        net.add_msg_of_send_ok(frame(c.id, 100, c.request));
        message reply = frame(c.id, 100, c.reply);
        connection->add_msg(reply, MSG_RESULT_RECEIVED);
        EXPECT_EQ(connection->login_state(), c.login) << c.reply;
        message relogin = connection->relogin_msg();
        EXPECT_EQ(relogin.get_id(), c.reloginId) << c.reply;
        if (c.reloginId) {
            EXPECT_EQ(relogin.body_text(), c.reloginText) << c.reply;
        }
        EXPECT_TRUE(net.new_msg(c.id)) << "every reply is queued for the caller";
    }
}

TEST(ConnectionHandOver, DropsKeepAlivesAndParksFailedWrites) {
    zq_sockets net(quiet());
    auto connection = std::make_shared<base_socket>(net, "127.0.0.1", "1", net.io());
    connection->set_id(7);
    connection->set_login_state(1);
    for (uint32_t id : {1001u, 5024u}) {
        message m = frame(id, 100, "{}");
        connection->add_msg(m, MSG_RESULT_RECEIVED);
        EXPECT_FALSE(net.new_msg(id));
    }
    message failed = frame(3001, 100, "{}");
    connection->add_msg(failed, MSG_RESULT_SEND_ERROR);
    message out;
    ASSERT_TRUE(net.get_msg_of_send_error(out));
    EXPECT_EQ(out.socket_id, 7);
    message failedLogin = frame(2002, 101, "{}");
    connection->add_msg(failedLogin, MSG_RESULT_SEND_ERROR);
    EXPECT_EQ(net.send_error_count(), 0u);
    EXPECT_EQ(connection->login_state(), 0);
}

TEST(ConnectionClose, MovesOnlyItsOwnUnansweredGameRequests) {
    zq_sockets net(quiet());
    auto game = std::make_shared<base_socket>(net, "127.0.0.1", "1", net.io());
    auto lookup = std::make_shared<base_socket>(net, "127.0.0.1", "1", net.io());
    net.add_msg_of_send_ok(frame(4007, 100, "{}"), game.get());
    net.add_msg_of_send_ok(frame(1001, 0, ""), game.get());
    net.add_msg_of_send_ok(frame(104, 5, "{}"), lookup.get());
    lookup->do_close();
    EXPECT_EQ(net.send_error_count(), 0u) << "a parked lookup would be resent on the game connection";
    EXPECT_EQ(net.send_ok_count(), 2u);
    game->do_close();
    EXPECT_EQ(net.send_ok_count(), 0u);
    message out;
    ASSERT_TRUE(net.get_msg_of_send_error(out));
    EXPECT_EQ(out.get_id(), 4007u);
    EXPECT_FALSE(net.get_msg_of_send_error(out)) << "the heartbeat is made again, not resent";
    EXPECT_EQ(game->net_state(), NET_STATE_CLOSED);
}

TEST(ConnectionClose, AConnectionGivenUpByTheFacadeLeavesNothingForTheNextOne) {
    zq_sockets net(quiet());
    int32_t id = net.create_connect("127.0.0.1", "1");
    auto connection = net.find_socket(id);
    ASSERT_TRUE(connection);
    ASSERT_TRUE(waitFor([&] { return connection->net_state() != NET_STATE_CONNECTING; }));
    // Still waiting to be written when the facade resets.
    connection->addSendMsg(frame(4007, 100, "{}"));
    net.close_scoket(id);
    ASSERT_TRUE(waitFor([&] { return connection->net_state() == NET_STATE_CLOSED; }));
    EXPECT_EQ(net.send_error_count(), 0u);
}

TEST(Send, UnknownConnectionsAndOversizedTextsRecordNothing) {
    zq_sockets net(quiet());
    engine::LogCapture log;
    message m;
    m.client_encode("{}", 2008);
    EXPECT_EQ(net.send(42, m), 0);
    auto id = net.create_connect("127.0.0.1", "1");  // refused on loopback; only the table matters
    message big;
    big.client_encode(std::string(102401, 'x'), 2008);
    EXPECT_EQ(net.send(id, big), 0);
    EXPECT_TRUE(log.contains("request too long"));
    message fits;
    fits.client_encode(std::string(102400, 'x'), 3001);
    EXPECT_EQ(net.send(id, fits), 1);
    EXPECT_EQ(fits.get_seqno(), 100u) << "refused sends use no number";
    EXPECT_EQ(net.send_time_count(), 1u);
}

TEST(Send, RequestsBeforeLoginAreParkedWithTheirNumberAndSendTime) {
    zq_sockets net(quiet());
    auto id = net.create_connect("127.0.0.1", "1");
    message friends;
    friends.client_encode("", 3001);
    EXPECT_EQ(net.send(id, friends), 1);
    message tutorial;
    tutorial.client_encode("", 5024);
    EXPECT_EQ(net.send(id, tutorial), 1);
    EXPECT_EQ(net.send_error_count(), 2u);
    EXPECT_EQ(net.send_time_count(), 1u) << "the tutorial point keeps no send time";
    message out;
    ASSERT_TRUE(net.get_msg_of_send_error(out));
    EXPECT_EQ(out.get_seqno(), 100u);
    EXPECT_EQ(net.peek_next_seqno(), 102u);
}

TEST(MsgSets, BeforeLoginAndLoginClassMatchTheServersRules) {
    for (uint32_t id = 1; id < 11000; ++id) {
        bool before = id == 2001 || id == 2002 || id == 2004 || id == 2005 || id == 2012 || id == 2018 || id == 2019 ||
                      id == 2020;
        bool loginClass = id == 2002 || id == 2004 || id == 2012 || id == 2018 || id == 2020;
        EXPECT_EQ(MsgCatalogue::maySendBeforeLogin(id), before) << id;
        EXPECT_EQ(MsgCatalogue::isLoginClass(id), loginClass) << id;
    }
}
