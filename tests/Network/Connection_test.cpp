/*
 * Runs the network client against an in-process server on loopback and checks what is sent,
 * resent, queued and reported when connections work, stall or break. A typical test connects, logs
 * in, arms a misbehaviour on the server, then steps the supervisor by hand with pass() and reads
 * the client's counters and the server's list of received frames. Socket work happens on a
 * separate I/O thread, so its results are awaited with waitState, waitQueued or wait_until before
 * the next step. Numbering matters throughout: the first login goes out as 100, the first request
 * after it as 101, and a login replayed after a reconnect as 0. Tests that build Loopback with
 * true advance a fake clock instead of calling pass().
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <boost/asio.hpp>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "Network/NetCodec.h"
#include "TransportFixture.h"
#include "engine/base/Log.h"
#include "tools/devserver/DevFrame.h"

using devserver::DevFrame;
using devserver::DevReply;
using devserver::DevServer;
using devserver::DevSession;
using devserver::Misbehaviour;
using nlohmann::json;

namespace {

// Counts over all sessions, so an original and its resend on a later connection add up to 2. The
// comparison adds 1 to the sum when both id and number match.
std::size_t receivedWithSeqno(const DevServer& server, uint32_t id, uint32_t seqno) {
    std::size_t n = 0;
    for (auto& r : server.received()) n += r.id == id && r.seqno == seqno;
    return n;
}

// Listing /proc/self/fd opens a descriptor that is counted too. Since that happens in every
// snapshot, it cancels out when two snapshots are compared.
std::size_t entriesIn(const char* folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// Open descriptors and threads of this process.
struct Resources {
    // The initialisers run on construction, so writing Resources() takes a fresh snapshot.
    std::size_t fds = entriesIn("/proc/self/fd");
    std::size_t threads = entriesIn("/proc/self/task");
};

// A stored (uncompressed) zlib stream of exactly `size` bytes; `plain` gets
// what it inflates to.
std::string storedZlibOfSize(std::size_t size, std::string& plain) {
    // Storing adds a small overhead that grows with the number of blocks, so the loop tries
    // shorter inputs until the packed size fits exactly. With one block it is 11 bytes (2 header,
    // 5 block, 4 checksum): a size of 1000 is met at n = 989, on the twelfth try. The size must be
    // at least 200, because the subtraction is unsigned.
    for (std::size_t n = size; n > size - 200; --n) {
        plain.assign(n, 'q');
        // In and out value: compress2 reads it as the buffer's capacity and overwrites it with the
        // real packed size, which is what the comparison below uses.
        uLongf packedSize = compressBound(static_cast<uLong>(n));
        std::string packed(packedSize, '\0');
        compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(plain.data()),
                  static_cast<uLong>(n), 0);
        if (packedSize == size) return packed.substr(0, packedSize);
    }
    // A fatal ASSERT needs a function returning void, so the failure is recorded here and the
    // caller goes on with an empty stream.
    ADD_FAILURE() << "no stored stream of that size";
    return {};
}

// Holds the I/O thread inside a posted task until released, so a test can
// order completions against calls made on other threads.
class IoHold {
public:
    explicit IoHold(boost::asio::io_context& io) : _state(std::make_shared<State>()) {
        // The task holds its own reference to the state, so it can still wake or even start after
        // the IoHold is gone. If release() came first, the predicate is already true and the task
        // passes straight through.
        boost::asio::post(io, [state = _state] {
            std::unique_lock<std::mutex> lock(state->mutex);
            state->entered = true;
            state->changed.notify_all();
            // Waiting gives up the mutex, which is what lets waitEntered() and release() take it
            // while the I/O thread is parked here.
            state->changed.wait(lock, [&] { return state->released; });
        });
    }
    // Releasing on destruction keeps a test that leaves early through a failed ASSERT from leaving
    // the I/O thread blocked for good.
    ~IoHold() { release(); }
    IoHold(const IoHold&) = delete;
    IoHold& operator=(const IoHold&) = delete;

    // Returns false after five seconds, so an I/O thread that does not reach the task fails the
    // test instead of hanging it.
    bool waitEntered() {
        std::unique_lock<std::mutex> lock(_state->mutex);
        return _state->changed.wait_for(lock, std::chrono::seconds(5), [&] { return _state->entered; });
    }
    void release() {
        std::lock_guard<std::mutex> lock(_state->mutex);
        _state->released = true;
        _state->changed.notify_all();
    }

private:
    // Both flags are guarded by the mutex and only go from false to true. One condition variable
    // serves both directions, hence notify_all on either change.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool released = false;
    };
    std::shared_ptr<State> _state;
};

}  // namespace

TEST(Connection, ARequestRoundTripsWithItsNumberCrcAndCompressedReply) {
    Loopback lo;
    lo.server.on(MSG_PLAYER_STATUS, [](const json& request, DevSession&) {
        DevReply reply;
        reply.body = {{"lang", request["lang"]}, {"pad", std::string(5000, 'p')}};
        reply.pushes = {{MSG_MAIL_NOTIFY, json::object()}, {MSG_DELETE_MAIL, json::object()}};
        return reply;
    });
    lo.connect();
    lo.login();
    ASSERT_EQ(lo.send(MSG_PLAYER_STATUS, R"({"lang":3})"), 1);
    // The queued push is taken as the sign that the reply has come in too, so the reply is fetched
    // next without a further wait.
    ASSERT_TRUE(lo.waitQueued(MSG_MAIL_NOTIFY));
    message reply;
    ASSERT_TRUE(lo.net->get_msg_of_receive(MSG_PLAYER_STATUS, reply));
    EXPECT_EQ(reply.get_seqno(), 101u);
    EXPECT_EQ(json::parse(reply.body_text())["lang"], 3);
    // The reply also carries the id and body of the request it answers, so a reader need not
    // remember what it sent.
    EXPECT_EQ(reply.answered_id, MSG_PLAYER_STATUS);
    EXPECT_EQ(reply.answered_body, R"({"lang":3})");
    EXPECT_EQ(reply.socket_id, lo.id);
    EXPECT_FALSE(lo.net->new_msg(MSG_DELETE_MAIL)) << "an unlisted push is dropped";
    // An oldest time of 0 means no request is waiting for an answer.
    EXPECT_EQ(lo.net->get_oldest_time(), 0);

    auto got = lo.server.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].seqno, 100u);
    EXPECT_TRUE(got[0].crc_ok && got[1].crc_ok);
    EXPECT_EQ(got[1].text, R"({"lang":3})");
}

// A resent request may be answered twice under its number; the copy read
// after its request took the first names an answered number.
TEST(Connection, ASecondCopyOfAnAnsweredReplyIsDroppedAndTheNextRequestOfItsIdGetsItsOwn) {
    Loopback lo;
    lo.connect();
    lo.login();
    const uint32_t first = lo.request(MSG_SUMMON, R"({"n":1})");
    // A number of 0 stands for a request that was not sent; going on with it would make the
    // lookups by number below meaningless.
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.net->new_msg(MSG_SUMMON, first); }));
    message reply;
    ASSERT_TRUE(lo.net->get_msg_of_receive(MSG_SUMMON, reply, first));

    engine::LogCapture log;
    // Keeping the second request open lets the stale copy arrive while a request of the same id is
    // waiting. Matching by id alone would give it the first request's answer.
    lo.server.misbehave(MSG_SUMMON, Misbehaviour::NeverAnswer);
    const uint32_t second = lo.request(MSG_SUMMON, R"({"n":2})");
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.server.count(MSG_SUMMON) == 2; }));
    lo.server.send_raw_all(DevFrame::encode(MSG_SUMMON, first, R"({"copy":1})"));
    // A dropped frame leaves nothing in the queue to wait for, so the log line is what shows that
    // the copy has been read.
    ASSERT_TRUE(DevServer::wait_until([&] { return log.contains("reply dropped"); })) << log.joined();
    EXPECT_FALSE(lo.net->new_msg(MSG_SUMMON, second));
    EXPECT_FALSE(lo.net->new_msg(MSG_SUMMON));

    // The server stays silent on the second request, so its answer is sent by hand under the right
    // number.
    lo.server.send_raw_all(DevFrame::encode(MSG_SUMMON, second, R"({"n":2})"));
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.net->new_msg(MSG_SUMMON, second); }));
    ASSERT_TRUE(lo.net->get_msg_of_receive(MSG_SUMMON, reply, second));
    EXPECT_EQ(reply.body_text(), R"({"n":2})");
    EXPECT_EQ(lo.net->receive_count(), 0u);
}

TEST(Connection, BadServerFramesCloseTheConnectionAndGoodOnesQueue) {
    // Two limits are probed, each on both sides: 102400 bytes for an inflated body and 102401 for
    // the announced length.
    std::string exact(102400, 'a');
    std::string storedPlain;
    // Stored data is larger packed than plain, so this frame reaches the length limit while its
    // inflated body stays below the body limit. A failure can then only concern the announced
    // length.
    std::string stored = storedZlibOfSize(102401, storedPlain);
    struct Case {
        const char* name;
        std::string bytes;
        bool closes;
        uint32_t queued;  // 0: nothing
    } cases[] = {
        {"announced length over the limit", DevFrame::raw(2008, 102402, 0, 100, ""), true, 0},
        {"announced length at the limit",
         DevFrame::raw(2008, static_cast<uint32_t>(stored.size()), frameCrc(storedPlain), 100, stored), false, 2008},
        {"crc mismatch", DevFrame::raw(2008, 2, 1, 100, "xx"), true, 0},
        {"empty compressed body", DevFrame::raw(2008, 0, 0, 100, ""), true, 0},
        {"inflated body over the limit", DevFrame::encode(2008, 100, exact + "a"), true, 0},
        {"inflated body at the limit", DevFrame::encode(2008, 100, exact), false, 2008},
        {"plain body for id 0", DevFrame::encode(0, 100, "{}"), false, 0},
        {"keep-alive reply", DevFrame::encode(1001, 0, "{}"), false, 0},
    };
    for (const Case& c : cases) {
        Loopback lo;
        lo.connect();
        // A well-formed frame with id 0 follows in the same bytes. It must not be queued after a
        // frame that closes the connection, and must still be read after one that does not.
        lo.server.send_raw_all(c.bytes + DevFrame::encode(0, 100, "{\"after\":1}"));
        if (c.closes) {
            EXPECT_TRUE(lo.waitState(NET_STATE_CLOSED)) << c.name;
            EXPECT_FALSE(lo.net->new_msg(0)) << c.name;
        } else {
            EXPECT_TRUE(lo.waitQueued(0)) << c.name << ": the next frame is read";
            EXPECT_EQ(lo.net->get_net_state(lo.id), NET_STATE_CONNECTED) << c.name;
        }
        // Zero means no extra check. The case whose own id is 0 is covered by the wait above.
        if (c.queued) {
            EXPECT_TRUE(lo.net->new_msg(c.queued)) << c.name;
        }
        // The keep-alive reply is consumed by the client, so it must not turn up in the queue in
        // any case.
        EXPECT_FALSE(lo.net->new_msg(1001)) << c.name;
    }
}

// After each break the supervisor re-checks the gate, reconnects, replays
// the login and resends the request with its number.
TEST(Recovery, EveryBreakEndsWithTheRequestAnsweredExactlyOnce) {
    struct Case {
        const char* name;
        Misbehaviour how;
    } cases[] = {
        {"close before reply", Misbehaviour::CloseBeforeReply},
        {"half a frame then close", Misbehaviour::HalfFrameThenClose},
        {"connection reset", Misbehaviour::ResetConnection},
    };
    for (const Case& c : cases) {
        // A new client and server per case restart the numbering, which is why 101 can be written
        // out below.
        Loopback lo;
        // The gate has to be asked before the break: a closed connection whose address has no gate
        // record ends in the kick state instead of a restart.
        lo.askGate();
        lo.connect();
        lo.login();
        lo.server.misbehave(MSG_SUMMON, c.how);
        ASSERT_EQ(lo.send(MSG_SUMMON, R"({"kind":1})"), 1);
        ASSERT_TRUE(lo.waitState(NET_STATE_CLOSED)) << c.name;
        // Closing moves the open request to the error list, where it waits until the login has
        // been replayed.
        EXPECT_EQ(lo.net->send_error_count(), 1u) << c.name;

        // Recovery advances one stage per pass. The wait after each pass lets the I/O thread
        // finish, since a pass that comes too early would find the stage not yet done.
        lo.pass();  // gate re-check and restart
        ASSERT_TRUE(lo.waitState(NET_STATE_CONNECTED)) << c.name;
        lo.pass();  // login replay
        ASSERT_TRUE(DevServer::wait_until([&] { return lo.net->get_login_state(lo.id) == 1; })) << c.name;
        // The first login used 100, so counting number 0 finds replays only.
        EXPECT_EQ(receivedWithSeqno(lo.server, MSG_LOGIN, 0), 1u) << c.name;
        lo.pass();  // resend
        ASSERT_TRUE(lo.waitQueued(MSG_SUMMON)) << c.name;
        // Extra passes give a mistaken second resend the chance to appear; the expected 2 is the
        // original plus one resend, both under 101.
        lo.pass(3);
        EXPECT_EQ(receivedWithSeqno(lo.server, MSG_SUMMON, 101), 2u) << c.name;
        message reply;
        ASSERT_TRUE(lo.net->get_msg_of_receive(MSG_SUMMON, reply));
        EXPECT_EQ(reply.answered_body, R"({"kind":1})") << c.name;
        EXPECT_FALSE(lo.net->get_msg_of_receive(MSG_SUMMON, reply)) << c.name;
        EXPECT_EQ(lo.net->send_error_count(), 0u) << c.name;
        EXPECT_EQ(lo.net->get_ui_state(), UI_STATE_NORMAL) << c.name;
        EXPECT_EQ(lo.server.open_sessions(), 1) << c.name << ": the old socket is gone";
    }
}

// The other ways a server can fail a request; each case breaks the exchange
// and, where the client cannot notice by itself, ends the break.
TEST(Recovery, EveryMisbehaviourEndsAnsweredOnceWithNothingLostOrLeaked) {
    using Step = std::function<void(Loopback&)>;
    // A failed ASSERT inside a lambda leaves only that lambda, so the test body carries on and the
    // later checks fail as well.
    auto sent = [](Loopback& lo) {
        ASSERT_TRUE(DevServer::wait_until([&] { return lo.server.count(MSG_SUMMON) == 1; }));
    };
    auto closed = [](Loopback& lo) { ASSERT_TRUE(lo.waitState(NET_STATE_CLOSED)); };
    struct Case {
        const char* name;
        // Runs after the first login and before the request, so a misbehaviour armed for the login
        // hits the replay and not the first login.
        Step arm;
        // Runs once the request has been sent, and has to leave the client in a state from which
        // further passes can recover.
        Step breakIt;
    } cases[] = {
        {"never answered, then dropped by the server",
         [](Loopback& lo) { lo.server.misbehave(MSG_SUMMON, Misbehaviour::NeverAnswer); },
         [&](Loopback& lo) {
             sent(lo);
             // Six passes are enough to show the waiting state, but the client does not close an
             // open connection over a missing answer; the server has to end it.
             lo.pass(6);
             EXPECT_EQ(lo.net->get_ui_state(), UI_STATE_WATTING);
             lo.server.close_all_sessions();
         }},
        {"restarted on the same port while the request is open",
         [](Loopback& lo) { lo.server.misbehave(MSG_SUMMON, Misbehaviour::NeverAnswer); },
         [&](Loopback& lo) {
             sent(lo);
             ASSERT_TRUE(lo.server.restart());
         }},
        {"reconnect accepted but never read",
         [](Loopback& lo) { lo.server.misbehave(MSG_SUMMON, Misbehaviour::CloseBeforeReply); },
         [&](Loopback& lo) {
             closed(lo);
             // Silence is switched on between the close and the next pass, so the reconnect is
             // accepted while the login replay on it stays unread.
             lo.server.set_silent(true);
             lo.pass();
             ASSERT_TRUE(lo.waitState(NET_STATE_CONNECTED));
             lo.pass(7);
             EXPECT_NE(lo.net->get_login_state(lo.id), 1);
             EXPECT_EQ(lo.net->get_ui_state(), UI_STATE_WATTING);
             lo.server.set_silent(false);
             // Sessions opened during the silence are dropped, so recovery begins again with a
             // server that reads.
             lo.server.close_all_sessions();
         }},
        {"login replay stalled",
         [](Loopback& lo) {
             lo.server.misbehave(MSG_SUMMON, Misbehaviour::CloseBeforeReply);
             lo.server.misbehave(MSG_LOGIN, Misbehaviour::StallLogin);
         },
         [&](Loopback& lo) {
             closed(lo);
             lo.pass();
             ASSERT_TRUE(lo.waitState(NET_STATE_CONNECTED));
             lo.pass();
             ASSERT_TRUE(DevServer::wait_until([&] { return receivedWithSeqno(lo.server, MSG_LOGIN, 0) == 1; }));
             // The count of 1 is the original request from before the break; a resend during the
             // stall would make it 2.
             lo.pass(3);
             EXPECT_EQ(lo.server.count(MSG_SUMMON), 1u) << "nothing leaves before the login";
             lo.server.release_stalled();
         }},
    };
    // Sanitizer runtimes start a helper thread of their own with the first
    // thread of the process; let that happen before counting.
    std::thread([] {}).join();
    // Taken before the first Loopback exists, so every case has to come back down to this level.
    Resources before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner block destroys client and server before the threads and descriptors are
            // counted.
            Loopback lo;
            lo.askGate();
            lo.connect();
            lo.login();
            c.arm(lo);
            ASSERT_EQ(lo.send(MSG_SUMMON, R"({"kind":1})"), 1);
            c.breakIt(lo);
            // Recovery takes a different number of passes in each case, so the loop runs until the
            // reply is queued, with a bound of 40 rounds of at most 0.1 s waiting each.
            for (int i = 0; i < 40 && !lo.net->new_msg(MSG_SUMMON); ++i) {
                lo.pass();
                DevServer::wait_until([&] { return lo.net->new_msg(MSG_SUMMON); }, 0.1);
            }
            message reply;
            ASSERT_TRUE(lo.net->get_msg_of_receive(MSG_SUMMON, reply));
            EXPECT_EQ(reply.answered_body, R"({"kind":1})");
            EXPECT_EQ(reply.get_seqno(), 101u);

            std::size_t written = lo.server.received().size();
            lo.pass(3);
            EXPECT_FALSE(lo.net->get_msg_of_receive(MSG_SUMMON, reply)) << "answered exactly once";
            // Here the timeout is the good outcome: 0.2 s without a new frame at the server.
            EXPECT_FALSE(DevServer::wait_until([&] { return lo.server.received().size() > written; }, 0.2))
                << "nothing is written again afterwards";
            // Keyed by session and number, because a resend on a new connection is allowed. Number
            // 101 once in session 1 and once in session 2 gives two entries of 1; twice in the
            // same session gives a 2 and fails.
            std::map<std::pair<int, uint32_t>, int> perSession;
            for (auto& r : lo.server.received())
                if (r.id == MSG_SUMMON) ++perSession[std::make_pair(r.session, r.seqno)];
            for (auto& [key, copies] : perSession) EXPECT_EQ(copies, 1) << "one copy per connection";
            // The three lists are summed, so the check fails if the request is left behind in any
            // of them.
            EXPECT_EQ(lo.net->send_error_count() + lo.net->send_ok_count() + lo.net->send_time_count(), 0u);
            EXPECT_EQ(lo.net->get_ui_state(), UI_STATE_NORMAL);
            EXPECT_EQ(lo.server.open_sessions(), 1);
        }
        // A helper thread of the HTTP client may still be on its way out.
        EXPECT_TRUE(DevServer::wait_until([&] { return Resources().threads <= before.threads; }, 2.0));
        // Each poll takes a new snapshot, since descriptors may be released slightly after the
        // destructors return.
        EXPECT_TRUE(DevServer::wait_until([&] { return Resources().fds <= before.fds; }, 2.0));
    }
}

TEST(Recovery, ARestartedServerOnTheSamePortGetsTheConnectionBack) {
    Loopback lo;
    lo.askGate();
    lo.connect();
    lo.login();
    // No request is open here, so the closed connection alone has to set off the recovery. The
    // port stays the same, which keeps the address in line with the gate's answer.
    ASSERT_TRUE(lo.server.restart());
    ASSERT_TRUE(lo.waitState(NET_STATE_CLOSED));
    lo.pass();
    ASSERT_TRUE(lo.waitState(NET_STATE_CONNECTED));
    lo.pass();
    EXPECT_TRUE(DevServer::wait_until([&] { return lo.net->get_login_state(lo.id) == 1; }));
}

TEST(Recovery, AGateThatNamesAnotherAddressOrFailsKicks) {
    for (bool reachable : {true, false}) {
        Loopback lo;
        lo.askGate();
        lo.connect();
        lo.login();
        // The gate changes only after the login, so the first record is good and just the re-check
        // meets the new answer: another address in one round, an HTTP status 500 in the other.
        if (reachable)
            lo.serveGate("1");
        else
            lo.server.put_file("/velquin/config/gate_server_config.json", "", 500);
        lo.server.close_all_sessions();
        ASSERT_TRUE(lo.waitState(NET_STATE_CLOSED));
        lo.pass();
        EXPECT_EQ(lo.net->get_ui_state(), UI_STATE_KICK) << reachable;
        // A further pass must not try again once the state is kick, unlike the usual restart on
        // the pass after a close.
        lo.pass();
        EXPECT_EQ(lo.net->get_net_state(lo.id), NET_STATE_CLOSED) << "given up";

        // Closing the abandoned connection and asking the gate again leads out of the kick state,
        // so a new connection is supervised as usual.
        lo.net->close_scoket(lo.id);
        lo.askGate();
        lo.connect();
        lo.pass();
        EXPECT_EQ(lo.net->get_ui_state(), UI_STATE_NORMAL);
    }
}

TEST(Supervision, WaitingStateFollowsTheOldestUnansweredRequest) {
    Loopback lo;
    lo.connect();
    lo.login();
    lo.server.misbehave(MSG_PLAYER_STATUS, Misbehaviour::NeverAnswer);
    lo.send(MSG_PLAYER_STATUS);
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.server.count(MSG_PLAYER_STATUS) == 1; }));
    // The boundary lies between the fifth and the sixth pass: five leave the state normal, one
    // more turns it to waiting.
    lo.pass(5);
    EXPECT_EQ(lo.net->get_ui_state(), UI_STATE_NORMAL);
    lo.pass();
    EXPECT_EQ(lo.net->get_ui_state(), UI_STATE_WATTING);
    // The server was told not to answer, so the reply is sent by hand; 101 is the number of the
    // first request after the login.
    lo.server.send_raw_all(DevFrame::encode(MSG_PLAYER_STATUS, 101, "{}"));
    ASSERT_TRUE(lo.waitQueued(MSG_PLAYER_STATUS));
    // The state is worked out during a pass, so a queued reply shows in it only after the next
    // one.
    lo.pass();
    EXPECT_EQ(lo.net->get_ui_state(), UI_STATE_NORMAL);
}

TEST(Supervision, AStalledLoginShowsTheWaitingStateUntilItAnswers) {
    Loopback lo;
    lo.connect();
    lo.server.misbehave(MSG_LOGIN, Misbehaviour::StallLogin);
    lo.send(MSG_LOGIN, R"({"uid":"u"})");
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.server.count(MSG_LOGIN) == 1; }));
    // Parked behind the stalled login. It must neither reach the server nor restart the count that
    // began with the login.
    lo.send(MSG_FRIEND_LIST);
    lo.pass(5);
    EXPECT_EQ(lo.net->get_ui_state(), UI_STATE_NORMAL);
    lo.pass();
    EXPECT_EQ(lo.net->get_ui_state(), UI_STATE_WATTING) << "counts from the first send";
    EXPECT_EQ(lo.server.count(MSG_FRIEND_LIST), 0u) << "nothing leaves before the login";
    lo.server.release_stalled();
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.net->get_login_state(lo.id) == 1; }));
    lo.pass();
    EXPECT_EQ(lo.net->get_ui_state(), UI_STATE_NORMAL);
}

TEST(Supervision, ParkedRequestsWithoutAReloginAreDroppedWithTheirSendTimes) {
    Loopback lo;
    lo.connect();
    lo.send(MSG_FRIEND_LIST);
    lo.send(MSG_MAIL_LIST);
    // No login was sent on this connection, so nothing will free the parked requests. Each pass
    // drops one of them: 2, then 1, then 0.
    lo.pass();
    EXPECT_EQ(lo.net->send_error_count(), 1u);
    lo.pass();
    EXPECT_EQ(lo.net->send_error_count(), 0u);
    EXPECT_EQ(lo.net->get_oldest_time(), 0);
    // Ten passes are more than the six that would show the waiting state if a send time had been
    // left behind.
    lo.pass(10);
    EXPECT_EQ(lo.net->get_ui_state(), UI_STATE_NORMAL);
}

// Records are kept only for requests that can still be answered; a stalled
// login stays in flight while the parked requests behind it are dropped.
TEST(RequestRecords, ParkedRequestsTheSupervisorDropsTakeTheirRecordsWithThem) {
    Loopback lo;
    lo.connect();
    lo.server.misbehave(MSG_LOGIN, Misbehaviour::StallLogin);
    lo.send(MSG_LOGIN, R"({"uid":"u"})");
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.server.count(MSG_LOGIN) == 1; }));
    lo.send(MSG_FRIEND_LIST);
    lo.send(MSG_MAIL_LIST);
    // One record each for the login and the two parked requests. The passes below remove one
    // parked record at a time, giving 2 and then 1.
    EXPECT_EQ(lo.net->request_record_count(), 3u);
    lo.pass();
    EXPECT_EQ(lo.net->request_record_count(), 2u);
    lo.pass();
    EXPECT_EQ(lo.net->request_record_count(), 1u) << "only the login is in flight";
    lo.server.release_stalled();
    ASSERT_TRUE(lo.waitQueued(MSG_LOGIN));
    message reply;
    ASSERT_TRUE(lo.net->get_msg_of_receive(MSG_LOGIN, reply));
    // The login's record goes once its reply has been received and fetched, which leaves none.
    EXPECT_EQ(lo.net->request_record_count(), 0u);
}

// A login request is never resent: lost on the way out, it can no longer be
// answered. The parked request behind it still waits for the login.
TEST(RequestRecords, ALoginRequestLostOnTheWayOutTakesItsRecordWithIt) {
    struct Case {
        const char* name;
        bool writeFails;  // else the connection breaks before it is written
    } cases[] = {
        {"its write fails", true},
        {"the connection breaks before it is written", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loopback lo;
        lo.connect();
        auto connection = lo.net->find_socket(lo.id);
        // Sent before any login, so it is parked rather than written; it must survive the loss of
        // the login.
        ASSERT_EQ(lo.send(MSG_FRIEND_LIST), 1);
        {
            // With the I/O thread held, the login stays queued and unwritten while the test makes
            // it fail.
            IoHold hold(lo.net->io());
            ASSERT_TRUE(hold.waitEntered());
            ASSERT_EQ(lo.send(MSG_LOGIN, R"({"uid":"u"})"), 1);
            EXPECT_EQ(lo.net->request_record_count(), 2u);
            if (c.writeFails) {
                // What the write's completion hands over when the socket refuses it.
                std::shared_ptr<message> front;
                // Takes the queued login off the front before reporting it as failed. Left in the
                // queue, it would still be written when the hold ends.
                ASSERT_TRUE(connection->getSendMsg(front));
                connection->delSendMsg();
                message failed = *front;
                connection->add_msg(failed, MSG_RESULT_SEND_ERROR);
            } else {
                connection->close();
            }
        }
        // The close completes on the I/O thread, so it can be awaited only after the block has
        // released the hold.
        if (!c.writeFails) {
            ASSERT_TRUE(lo.waitState(NET_STATE_CLOSED));
        }
        // The remaining record belongs to the friend list request; the login's record is gone.
        EXPECT_EQ(lo.net->request_record_count(), 1u);
        EXPECT_EQ(lo.net->send_error_count(), 1u) << "the parked request waits on";
        EXPECT_EQ(connection->login_state(), 0);
    }
}

TEST(Supervision, ReloginRepeatsEverySixPassesUntilAnswered) {
    Loopback lo;
    lo.askGate();
    lo.connect();
    lo.login();
    // Armed after the first login with a count of 2, so the first two replays go unanswered and
    // the third gets its reply.
    lo.server.misbehave(MSG_LOGIN, Misbehaviour::NeverAnswer, 2);
    lo.server.close_all_sessions();
    ASSERT_TRUE(lo.waitState(NET_STATE_CLOSED));
    lo.pass();
    ASSERT_TRUE(lo.waitState(NET_STATE_CONNECTED));
    auto replays = [&] { return receivedWithSeqno(lo.server, MSG_LOGIN, 0); };
    lo.pass();
    ASSERT_TRUE(DevServer::wait_until([&] { return replays() == 1; }));
    // The first replay left on the pass before. Five more passes send nothing, the sixth sends the
    // second replay, and six more bring the third.
    lo.pass(5);
    EXPECT_EQ(replays(), 1u);
    lo.pass();
    ASSERT_TRUE(DevServer::wait_until([&] { return replays() == 2; }));
    lo.pass(6);
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.net->get_login_state(lo.id) == 1; }));
    EXPECT_EQ(replays(), 3u);
}

TEST(Supervision, ALoginElsewhereStopsSupervisionUntilClearAll) {
    Loopback lo;
    lo.askGate();
    lo.connect();
    lo.login();
    lo.server.push_all(MSG_MULTIPLE_LOGIN, json::object());
    ASSERT_TRUE(lo.waitQueued(MSG_MULTIPLE_LOGIN));
    // Reading the notice is enough to set this flag; no pass has run yet.
    EXPECT_TRUE(lo.net->get_isCloseAutoSend());
    lo.server.close_all_sessions();
    ASSERT_TRUE(lo.waitState(NET_STATE_CLOSED));
    // One pass restarts a closed connection elsewhere in these tests, so three without a restart
    // show that supervision is off.
    lo.pass(3);
    EXPECT_EQ(lo.net->get_net_state(lo.id), NET_STATE_CLOSED) << "no restart";
    // Closing the connection also resets the flag, so the login that follows is supervised again.
    lo.net->close_scoket(lo.id);
    EXPECT_FALSE(lo.net->get_isCloseAutoSend());
    lo.connect();
    lo.login();
    lo.server.close_all_sessions();
    ASSERT_TRUE(lo.waitState(NET_STATE_CLOSED));
    lo.pass();
    EXPECT_TRUE(lo.waitState(NET_STATE_CONNECTED)) << "supervised again";
}

TEST(Supervision, AConnectionStuckConnectingIsClosedAtTheSixtyFirstPass) {
    // A full backlog makes further connects hang on loopback.
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    // The acceptor never accepts, so connections pile up in a queue kept as short as the system
    // allows.
    acceptor.listen(0);
    std::vector<int> fillers;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(acceptor.local_endpoint().port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, so connect returns at once even when the queue is full. Its result is
        // ignored because a connect still in progress is just what is wanted.
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        (void)::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        fillers.push_back(fd);
    }
    // Closes the filler sockets on every way out, including GTEST_SKIP, which returns from the
    // test. It is declared after the vector, so it runs while the vector still exists.
    struct Closer {
        std::vector<int>& fds;
        ~Closer() {
            for (int fd : fds) ::close(fd);
        }
    } closer{fillers};
    Loopback lo;
    lo.id = lo.net->create_connect("127.0.0.1", std::to_string(acceptor.local_endpoint().port()));
    // Gives a connect that can succeed time to do so. If it does, the situation cannot be set up
    // on this system and the test is skipped.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (lo.net->get_net_state(lo.id) != NET_STATE_CONNECTING) GTEST_SKIP() << "this kernel accepted the connect";
    lo.pass(60);
    EXPECT_EQ(lo.net->get_net_state(lo.id), NET_STATE_CONNECTING);
    lo.pass();
    EXPECT_TRUE(lo.waitState(NET_STATE_CLOSED));
    lo.pass();
    EXPECT_EQ(lo.net->get_ui_state(), UI_STATE_KICK) << "no gate record for this address";
}

TEST(AccountLookup, AsksEverySecondUntilAnsweredAndLeavesGameRequestsAlone) {
    Loopback lo;
    // The server list names this same server for lookups, so a lookup appears as a second session
    // beside the game connection.
    lo.server.put_file(zq_sockets::kServerListPath,
                       R"({"gc_server_ip":"127.0.0.1","gc_server_port":")" + lo.port() + R"(","list":[]})");
    lo.net->connect_server_info_php(1);
    lo.connect();
    lo.login();
    // An unanswered game request stays in the sent list. The checks at the end show that the
    // lookup neither moved nor removed it.
    lo.server.misbehave(MSG_SUMMON, Misbehaviour::NeverAnswer);
    lo.send(MSG_SUMMON);
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.net->send_ok_count() == 1; }));

    // The first question is swallowed and the next one answered, so two are expected in total, one
    // from each of the passes below.
    lo.server.misbehave(MSG_GOOGLEPLAY_ACCOUNTS, Misbehaviour::NeverAnswer);
    lo.server.on(MSG_GOOGLEPLAY_ACCOUNTS, [](const json&, DevSession&) {
        DevReply reply;
        reply.body = {{"list", json::array({{{"server_id", 1}}})}};
        return reply;
    });
    // The quote in the account name checks the escaping: it must reach the server as \" inside the
    // JSON string.
    lo.net->getGameCenterList("g\"1");
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.server.accepted_sessions() == 2; }));
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.server.open_sessions() == 2; }));
    // The server can count a session before the client's I/O thread has handled its own side of
    // the connect, so the passes wait a little.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    lo.pass();
    lo.pass();
    ASSERT_TRUE(lo.waitQueued(MSG_GOOGLEPLAY_ACCOUNTS));
    auto got = lo.server.received();
    // Both questions carry the fixed number 5, so lookups do not use up numbers of the game
    // connection.
    EXPECT_EQ(receivedWithSeqno(lo.server, MSG_GOOGLEPLAY_ACCOUNTS, 5), 2u);
    EXPECT_EQ(got.back().text, R"({"googleplay": "g\"1"} )");
    EXPECT_TRUE(DevServer::wait_until([&] { return lo.server.open_sessions() == 1; }));
    // The lookup's socket closes on its own after the reply, but it takes a pass to remove it from
    // the list.
    lo.pass();
    EXPECT_EQ(lo.net->account_socket_count(), 0u);
    EXPECT_EQ(lo.net->send_error_count(), 0u) << "the game request was not moved";
    EXPECT_EQ(lo.net->send_ok_count(), 1u);
}

TEST(AccountLookup, ALookupClosedBeforeItsReplyIsNotResentOnTheGameConnection) {
    Loopback lo;
    lo.server.put_file(zq_sockets::kServerListPath,
                       R"({"gc_server_ip":"127.0.0.1","gc_server_port":")" + lo.port() + R"(","list":[]})");
    lo.net->connect_server_info_php(1);
    lo.connect();
    lo.login();
    lo.server.misbehave(MSG_GOOGLEPLAY_ACCOUNTS, Misbehaviour::CloseBeforeReply);
    lo.net->getGameCenterList("g1");
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.server.open_sessions() == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    lo.pass();
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.server.count(MSG_GOOGLEPLAY_ACCOUNTS) == 1; }));
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.server.open_sessions() == 1; }));
    // The client learns of the close a little after the server does, so passes are repeated for up
    // to 20 rounds of 10 ms.
    for (int i = 0; i < 20 && lo.net->account_socket_count() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lo.pass();
    }
    EXPECT_EQ(lo.net->account_socket_count(), 0u);
    lo.pass(2);
    auto onGameConnection = [&] {
        // The game connection was opened first and is session 1; a lookup found there would have
        // been resent on the wrong connection.
        for (auto& r : lo.server.received())
            if (r.id == MSG_GOOGLEPLAY_ACCOUNTS && r.session == 1) return true;
        return false;
    };
    EXPECT_FALSE(DevServer::wait_until(onGameConnection, 0.3));
    EXPECT_EQ(lo.net->get_net_state(lo.id), NET_STATE_CONNECTED);
}

TEST(AccountLookup, ALookupThatCannotConnectIsDropped) {
    Loopback lo;
    // Port 1 on loopback refuses at once.
    lo.server.put_file(zq_sockets::kServerListPath, R"({"gc_server_ip":"127.0.0.1","gc_server_port":"1","list":[]})");
    lo.net->connect_server_info_php(1);
    lo.net->getGameCenterList("g1");
    // The lookup is listed at once, before its connect has failed; the passes below have to remove
    // it.
    ASSERT_EQ(lo.net->account_socket_count(), 1u);
    for (int i = 0; i < 20 && lo.net->account_socket_count() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lo.pass();
    }
    EXPECT_EQ(lo.net->account_socket_count(), 0u);
}

TEST(Heartbeat, LeavesFiftyOneSecondsAfterCreationThenEveryFiftyOnLoggedInConnections) {
    Loopback lo(true);
    lo.connect();
    // A second connection that stays without a login, to show that connecting alone does not earn
    // a heartbeat.
    auto idle = lo.net->create_connect("127.0.0.1", lo.port());
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.net->get_net_state(idle) == NET_STATE_CONNECTED; }));
    lo.login();
    // Moves the clock and returns how many heartbeat rounds that caused. It then waits until two
    // threads sleep on the clock again, since otherwise the next advance could come before they
    // have set their wake-up times.
    auto advance = [&](double seconds) {
        uint64_t rounds = lo.net->heartbeat_rounds();
        uint64_t passes = lo.net->supervisor_passes();
        lo.clock.advance(seconds);
        EXPECT_TRUE(DevServer::wait_until([&] { return lo.net->supervisor_passes() > passes; }));
        EXPECT_TRUE(lo.clock.waitForSleepers(2));
        return lo.net->heartbeat_rounds() - rounds;
    };
    // The clock reads 50, 51, 100 and 101 s after these four steps, and the heartbeats fall at 51
    // and 101.
    EXPECT_EQ(advance(50), 0u);
    EXPECT_EQ(advance(1), 1u);
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.server.count(MSG_HEARTBEAT) == 1; }));
    EXPECT_EQ(advance(49), 0u);
    EXPECT_EQ(advance(1), 1u);
    ASSERT_TRUE(DevServer::wait_until([&] { return lo.server.count(MSG_HEARTBEAT) == 2; }));
    for (auto& r : lo.server.received())
        if (r.id == MSG_HEARTBEAT) {
            EXPECT_EQ(r.session, 1) << "only the logged-in connection";
        }
}

TEST(Shutdown, JoinsEveryThreadAndClosesEverySocket) {
    Loopback lo(true);
    lo.connect();
    lo.login();
    lo.net->shutdown();
    EXPECT_EQ(lo.net->socket_count(), 0u);
    EXPECT_TRUE(DevServer::wait_until([&] { return lo.server.open_sessions() == 0; }));
    // With no sleeper left on the clock, no background thread is still waiting there after the
    // shutdown.
    EXPECT_EQ(lo.clock.sleepers(), 0);
}

TEST(Connection, ALoginSentWhileStillConnectingIsWrittenOnceConnected) {
    Loopback lo;
    // Called directly so that the login can be sent without first waiting for the connected state.
    lo.id = lo.net->create_connect("127.0.0.1", lo.port());
    ASSERT_EQ(lo.send(MSG_LOGIN, R"({"uid":"u"})"), 1);
    ASSERT_TRUE(lo.waitQueued(MSG_LOGIN));
    EXPECT_EQ(lo.net->get_login_state(lo.id), 1);
    EXPECT_EQ(lo.net->get_net_state(lo.id), NET_STATE_CONNECTED);
}

// A request queued on a closed connection races the reconnect; whichever
// runs first on the I/O thread, the new connection writes from its login on
// and the request leaves once, after the login.
TEST(WriteChain, ARequestQueuedAfterACloseNeverBlocksTheReconnectedConnection) {
    struct Case {
        const char* name;
        bool writeStartsFirst;  // the write is tried before the reconnect begins
    } cases[] = {
        {"write tried before the reconnect", true},
        {"reconnect begun before the write", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loopback lo;
        lo.connect();
        lo.login();
        auto connection = lo.net->find_socket(lo.id);
        lo.server.close_all_sessions();
        ASSERT_TRUE(lo.waitState(NET_STATE_CLOSED));

        message late;
        late.client_encode(R"({"late":1})", MSG_FRIEND_LIST);
        // Chosen by hand, well away from the numbers 100 and up that the logins and requests here
        // receive, so this frame can be found again at the server.
        late.set_seqno(150);
        {
            // The write is posted behind this hold, which leaves the test free to decide what
            // comes before it.
            IoHold first(lo.net->io());
            connection->do_write(late);
            if (c.writeStartsFirst) {
                // Queued behind the write. Once the first hold is released the write is tried, and
                // entering the second hold proves that it has been, so the reconnect starts
                // strictly afterwards.
                IoHold second(lo.net->io());
                first.release();
                ASSERT_TRUE(second.waitEntered());
                connection->connect();
            } else {
                // The first hold is still in force, so the reconnect begins while the write has
                // yet to run.
                connection->connect();
            }
        }
        ASSERT_TRUE(lo.waitState(NET_STATE_CONNECTED));
        ASSERT_TRUE(DevServer::wait_until([&] { return lo.server.open_sessions() == 1; }));
        lo.login();
        lo.pass();
        ASSERT_TRUE(lo.waitQueued(MSG_FRIEND_LIST));
        std::vector<uint32_t> onNewConnection;
        for (auto& r : lo.server.received())
            if (r.session == 2) onNewConnection.push_back(r.id);
        // Compares the whole list in order: a request ahead of the login, a second copy or a
        // missing frame would each fail. The old connection was session 1.
        EXPECT_EQ(onNewConnection, (std::vector<uint32_t>{MSG_LOGIN, MSG_FRIEND_LIST}));
        EXPECT_EQ(receivedWithSeqno(lo.server, MSG_FRIEND_LIST, 150), 1u);
        EXPECT_EQ(lo.net->send_error_count(), 0u);
    }
}

// The restart hands the close to the I/O thread and reconnects only once it
// has run; connecting earlier would let the pending close undo the connect.
TEST(Restart, ReconnectsOnlyAfterTheIoThreadHasClosedTheOldSocket) {
    Loopback lo;
    lo.askGate();
    lo.connect();
    lo.login();
    auto connection = lo.net->find_socket(lo.id);
    lo.server.close_all_sessions();
    ASSERT_TRUE(lo.waitState(NET_STATE_CLOSED));

    auto hold = std::make_unique<IoHold>(lo.net->io());
    ASSERT_TRUE(hold->waitEntered());
    // The restart blocks its caller, so it runs on a thread of its own. The wait below is real
    // time while the client's clock stands still, so the 2 s limit on a stalled close does not run
    // out.
    auto restart = std::async(std::launch::async, [&] { lo.net->safe_restart_connect(connection); });
    // Longer than any fixed wait a restart might allow itself.
    EXPECT_EQ(restart.wait_for(std::chrono::milliseconds(2500)), std::future_status::timeout)
        << "reconnected while the close was still pending";
    EXPECT_EQ(lo.net->get_net_state(lo.id), NET_STATE_CLOSING);
    // Destroying the hold lets the I/O thread go on to the pending close, which in turn frees the
    // restart.
    hold.reset();
    EXPECT_EQ(restart.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    ASSERT_TRUE(lo.waitState(NET_STATE_CONNECTED));
    lo.pass();
    EXPECT_TRUE(DevServer::wait_until([&] { return lo.net->get_login_state(lo.id) == 1; }));
}

// A stalled I/O thread holds a restart at most 2 s of the clock, so the
// supervisor's other reports are not frozen behind it; the late close then
// leaves the connection closed and the next pass restarts it.
TEST(Restart, AStalledCloseHoldsTheRestartForTwoSecondsAtMost) {
    Loopback lo;
    lo.askGate();
    lo.connect();
    lo.login();
    auto connection = lo.net->find_socket(lo.id);
    lo.server.close_all_sessions();
    ASSERT_TRUE(lo.waitState(NET_STATE_CLOSED));

    auto hold = std::make_unique<IoHold>(lo.net->io());
    ASSERT_TRUE(hold->waitEntered());
    engine::LogCapture log;
    auto restart = std::async(std::launch::async, [&] { lo.net->safe_restart_connect(connection); });
    // The clock may move only after the restart has begun closing; an earlier advance would not
    // count towards its wait.
    ASSERT_TRUE(lo.waitState(NET_STATE_CLOSING));
    lo.clock.advance(1.9);
    // 1.9 s on the clock is just short of the limit, and the 300 ms of real time give the other
    // thread a chance to return too early.
    EXPECT_EQ(restart.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << "gave up early";
    // 1.9 and 0.1 make up the 2 s, so the restart has to give up now although the I/O thread is
    // still held.
    lo.clock.advance(0.1);
    EXPECT_EQ(restart.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the wait has no bound";
    EXPECT_TRUE(log.contains("still closing after 2 s"));

    // The close runs only now, after the restart has given up, so no reconnect follows by itself
    // and the next pass has to start one.
    hold.reset();
    restart.wait();
    ASSERT_TRUE(lo.waitState(NET_STATE_CLOSED));
    lo.pass();  // gate re-check and restart
    ASSERT_TRUE(lo.waitState(NET_STATE_CONNECTED));
    lo.pass();
    EXPECT_TRUE(DevServer::wait_until([&] { return lo.net->get_login_state(lo.id) == 1; }));
}
