/*
 * Runs a DevServer inside the test process and talks to it from outside, through RawClient for the
 * framed TCP protocol and through httpGet for files. A test first scripts the server with a
 * handler, a misbehaviour or a file, then sends bytes and compares what arrives with what the
 * server recorded. The server works alongside the test, so a check on its state either follows a
 * reply, which proves the request was handled, or polls with wait_until. Session numbers and
 * recorded requests add up within a test, so loops that count requests clear the record before
 * each case.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"

using devserver::DevReply;
using devserver::DevServer;
using devserver::DevSession;
using devserver::Misbehaviour;
using nlohmann::json;
using Ending = RawClient::Ending;

namespace {

constexpr uint32_t kStatus = 2008;  // an ordinary request
// A second id that gets no handler and no misbehaviour in these tests, so it shows the server's
// default answer and that scripting one id leaves another alone.
constexpr uint32_t kOther = 2010;
constexpr uint32_t kLogin = 2002;

// Gives each test its own started server, so handlers, session numbers and recorded requests begin
// afresh. A failed start in SetUp is fatal and the test body is then not run.
class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }
    // Polls because a successful send only means the bytes left the client, not that the server
    // has read them. The match is exact: a count that has already gone past n does not satisfy it.
    bool waitCount(uint32_t id, std::size_t n) {
        return DevServer::wait_until([&] { return server.count(id) == n; });
    }

    DevServer server;
};

// The reply frame the server writes for an empty-object answer.
std::string emptyReplyFrame(uint32_t id, uint32_t seqno) {
    std::string text = "{}";
    // compressBound gives the worst-case size for the buffer. compress then overwrites size with
    // the length really used, so the string must be cut to it before size goes into the header.
    uLongf size = compressBound(text.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    packed.resize(size);
    // The header announces the packed length, but its CRC is taken over the plain text. Tests
    // compare this frame byte for byte with the server's output, so both sides must compress
    // alike.
    return RawClient::header(id, static_cast<uint32_t>(size), RawClient::crcOf(text), seqno) + packed;
}

}  // namespace

TEST_F(DevServerTest, RepliesEchoTheNumberCarryACompressedTextAndAreFollowedByThePushes) {
    // The handler's body becomes the reply, and each push is an id with its own body. The frames
    // must arrive in this order: the reply, push 3008, then push 0.
    server.on(kStatus, [](const json& request, DevSession&) {
        DevReply reply;
        reply.body = {{"echo", request["n"]}};
        reply.pushes = {{3008, {{"mailid", 4}}}, {0, {{"plain", true}}}};
        return reply;
    });
    RawClient client(server.tcp_port());
    ASSERT_TRUE(client.send(RawClient::request(kStatus, 123, R"({"n":7})")));

    auto reply = client.readFrame();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->id, kStatus);
    EXPECT_EQ(reply->seqno, 123u);
    EXPECT_TRUE(reply->crc_ok) << "the CRC covers the inflated text";
    EXPECT_EQ(json::parse(reply->text), json({{"echo", 7}}));
    auto mail = client.readFrame();
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->id, 3008u);
    // A push answers no request, so it carries number 0 where the reply carried the request's 123.
    EXPECT_EQ(mail->seqno, 0u);
    EXPECT_EQ(json::parse(mail->text)["mailid"], 4);
    auto plain = client.readFrame();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->id, 0u);
    EXPECT_EQ(plain->length, plain->text.size()) << "id 0 goes out uncompressed";
    EXPECT_TRUE(plain->crc_ok);

    // Reading the record here needs no polling, since the reply has already arrived. The only
    // client so far is session 1, so numbering starts at one and not at zero.
    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].session, 1);
    EXPECT_EQ(got[0].text, R"({"n":7})") << "recorded without its NUL";
    EXPECT_TRUE(got[0].crc_ok);
}

TEST_F(DevServerTest, BrokenRequestsAreRecordedAsTheyCameOrEndTheSession) {
    // Atomic because the handler adds to it on the server's side while this thread is waiting in
    // readFrame.
    std::atomic<int> nullRequests{0};
    server.on(kStatus, [&](const json& request, DevSession&) {
        // A body that is empty or does not parse reaches the handler as a null json instead of
        // being dropped. is_null() adds 1 or 0, so the counter tells such a request from a parsed
        // one.
        nullRequests += request.is_null();
        return DevReply{};
    });
    std::string good = RawClient::request(kStatus, 100, "{}");
    std::string badCrc = good;
    // Byte 8 lies in the header's CRC field, after the id and the length. XOR with a nonzero value
    // is certain to change it, while the body stays valid: the request is still parsed and
    // answered, only marked crc_ok false.
    badCrc[8] ^= 0x5a;
    // Three cases are answered and recorded. The last sends a header alone, announcing 102402
    // bytes: the server must end the session on the announced length, without waiting for a body
    // and without recording a request.
    struct Case {
        const char* name;
        std::string bytes;
        bool answered;
        bool crcOk;
        int nullRequests;
    } cases[] = {
        {"crc mismatch", badCrc, true, false, 0},
        {"body that is not JSON", RawClient::request(kStatus, 100, "{oops"), true, true, 1},
        {"empty body", RawClient::header(kStatus, 0, 0, 100), true, true, 1},
        {"announced length over the limit", RawClient::header(kStatus, 102402, 0, 100), false, false, 0},
    };
    for (const Case& c : cases) {
        // The server outlives the cases, so its record and the counter are reset here; otherwise
        // the check for exactly one received request would fail from the second case on.
        server.clear_received();
        nullRequests = 0;
        RawClient client(server.tcp_port());
        ASSERT_TRUE(client.send(c.bytes)) << c.name;
        if (c.answered) {
            auto reply = client.readFrame();
            ASSERT_TRUE(reply) << c.name;
            EXPECT_EQ(reply->seqno, 100u) << c.name;
            auto got = server.received();
            ASSERT_EQ(got.size(), 1u) << c.name;
            EXPECT_EQ(got[0].crc_ok, c.crcOk) << c.name;
            EXPECT_EQ(nullRequests.load(), c.nullRequests) << c.name;
        } else {
            EXPECT_EQ(client.waitEnding(3.0), Ending::Eof) << c.name;
            EXPECT_EQ(server.count(kStatus), 0u) << c.name;
        }
    }
}

TEST_F(DevServerTest, EachMisbehaviourShowsOnTheWireAsNamed) {
    // Built for number 100, the number each first request below uses. With another number the
    // header bytes would differ and the comparisons of half and whole frames would fail.
    const std::string frame = emptyReplyFrame(kStatus, 100);
    // Eof and Reset are told apart, since an orderly close and an aborted connection look
    // different to a client. StallLogin holds back logins only, so on kStatus the complete frame
    // arrives and the session stays open.
    struct Case {
        Misbehaviour how;
        const char* name;
        Ending ending;
        std::string bytes;  // what arrives before the ending
    } cases[] = {
        {Misbehaviour::CloseBeforeReply, "close before reply", Ending::Eof, ""},
        {Misbehaviour::ResetConnection, "reset", Ending::Reset, ""},
        {Misbehaviour::HalfFrameThenClose, "half a frame", Ending::Eof, frame.substr(0, frame.size() / 2)},
        {Misbehaviour::NeverAnswer, "never answer", Ending::Open, ""},
        {Misbehaviour::StallLogin, "stall (not a login)", Ending::Open, frame},
    };
    for (const Case& c : cases) {
        server.clear_received();
        // Without a count the misbehaviour applies to one request. Each case uses its own up, so
        // nothing is left over for the next case.
        server.misbehave(kStatus, c.how);
        RawClient client(server.tcp_port());
        ASSERT_TRUE(client.send(RawClient::request(kStatus, 100, "{}"))) << c.name;
        std::string arrived;
        // That a connection stays open can only be shown by waiting out the time, so those cases
        // use a short 0.3. For a close or a reset, 3.0 is just the upper limit.
        EXPECT_EQ(client.waitEnding(c.ending == Ending::Open ? 0.3 : 3.0, &arrived), c.ending) << c.name;
        EXPECT_EQ(arrived, c.bytes) << c.name;
        EXPECT_EQ(server.count(kStatus), 1u) << c.name << ": recorded before misbehaving";
        if (c.ending == Ending::Open) {
            // The second request goes over the same connection. After "never answer" the next
            // frame has to be number 101, which also shows that request 100 was not answered late.
            ASSERT_TRUE(client.send(RawClient::request(kStatus, 101, "{}")));
            auto next = client.readFrame();
            ASSERT_TRUE(next) << c.name << ": only one request misbehaves";
            EXPECT_EQ(next->seqno, 101u) << c.name;
        }
    }
}

TEST_F(DevServerTest, AStalledLoginIsHeldUntilReleasedAndOthersStillAnswer) {
    // The count of 2 covers one login from each client. Both may use number 100, because numbers
    // belong to their own connection.
    server.misbehave(kLogin, Misbehaviour::StallLogin, 2);
    RawClient first(server.tcp_port()), second(server.tcp_port());
    ASSERT_TRUE(first.send(RawClient::request(kLogin, 100, R"({"uid":"a"})")));
    ASSERT_TRUE(second.send(RawClient::request(kLogin, 100, R"({"uid":"b"})")));
    // Both logins must have reached the server before the test goes on; a release sent earlier
    // could find nothing held yet.
    ASSERT_TRUE(waitCount(kLogin, 2));
    ASSERT_TRUE(first.send(RawClient::request(kOther, 101, "{}")));
    auto other = first.readFrame();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->id, kOther) << "the held login does not block the session";

    // One of the two held logins loses its client before the release, so the release has to cope
    // with a session that is gone and still answer the other.
    second.close();
    server.release_stalled();
    auto login = first.readFrame();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->id, kLogin);
    // The login's reply keeps number 100 although 101 was answered before it. Replies may
    // therefore arrive out of order, and the number is what matches them to requests.
    EXPECT_EQ(login->seqno, 100u);
    std::string extra;
    EXPECT_EQ(first.waitEnding(0.2, &extra), Ending::Open);
    EXPECT_EQ(extra, "") << "released once";
}

TEST_F(DevServerTest, MisbehavesOnlyForItsIdAndOnlyTheGivenNumberOfTimes) {
    // With a count of 2, attempts 0 and 1 lose their connection and attempt 2 is answered. The
    // kOther request sent first in each attempt must not use up the count.
    server.misbehave(kStatus, Misbehaviour::CloseBeforeReply, 2);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A new connection for each attempt, because the misbehaviour closes the old one.
        RawClient client(server.tcp_port());
        ASSERT_TRUE(client.send(RawClient::request(kOther, 100, "{}")));
        ASSERT_TRUE(client.readFrame()) << "another id is untouched";
        ASSERT_TRUE(client.send(RawClient::request(kStatus, 101, "{}")));
        auto reply = client.readFrame(1.0);
        EXPECT_EQ(reply.has_value(), attempt == 2) << "attempt " << attempt;
    }
}

TEST_F(DevServerTest, ASilentServerAcceptsButNeverReadsUntilSwitchedBack) {
    // Silence is not refusal: the client can connect and send, and the session counts as accepted,
    // but the request stays unread and so never shows up in count().
    server.set_silent(true);
    RawClient quiet(server.tcp_port());
    ASSERT_TRUE(quiet.send(RawClient::request(kStatus, 100, "{}")));
    EXPECT_EQ(quiet.waitEnding(0.3), Ending::Open);
    EXPECT_TRUE(DevServer::wait_until([&] { return server.accepted_sessions() == 1; }));
    EXPECT_EQ(server.count(kStatus), 0u);

    server.set_silent(false);
    // Only a connection made after the switch is checked for an answer. The quiet one is still
    // open, which makes two open sessions at the end.
    RawClient talking(server.tcp_port());
    ASSERT_TRUE(talking.send(RawClient::request(kStatus, 100, "{}")));
    EXPECT_TRUE(talking.readFrame());
    EXPECT_EQ(server.open_sessions(), 2);
}

TEST_F(DevServerTest, HandlersCanStaySilentWriteRawBytesOrCloseTheirSession) {
    // One handler plays all the modes, chosen by the request's body. A request without a mode
    // falls back to the empty string and gets the ordinary reply.
    server.on(kStatus, [](const json& request, DevSession& session) {
        DevReply reply;
        std::string mode = request.value("mode", "");
        if (mode == "silent") reply.answer = false;
        if (mode == "raw") {
            session.send_raw("RAW");
            reply.answer = false;
        }
        // answer is left true here, yet the client must see an end of stream with no bytes:
        // closing the session inside the handler also drops the reply.
        if (mode == "close") session.close();
        if (mode == "push") session.push(3010, {{"s", session.id()}});
        return reply;
    });
    struct Case {
        const char* mode;
        Ending ending;
        std::string bytes;
    } cases[] = {
        {"silent", Ending::Open, ""},
        {"raw", Ending::Open, "RAW"},
        {"close", Ending::Eof, ""},
    };
    for (const Case& c : cases) {
        RawClient client(server.tcp_port());
        ASSERT_TRUE(client.send(RawClient::request(kStatus, 100, json{{"mode", c.mode}}.dump())));
        std::string arrived;
        EXPECT_EQ(client.waitEnding(c.ending == Ending::Open ? 0.3 : 3.0, &arrived), c.ending) << c.mode;
        EXPECT_EQ(arrived, c.bytes) << c.mode;
    }
    // This is the fourth connection of the test, after one for each of the three cases, hence the
    // session number 4 in the push below. Adding a case above changes that number.
    RawClient client(server.tcp_port());
    ASSERT_TRUE(client.send(RawClient::request(kStatus, 100, R"({"mode":"push"})")));
    auto push = client.readFrame();
    auto reply = client.readFrame();
    ASSERT_TRUE(push && reply);
    EXPECT_EQ(push->id, 3010u) << "a push from the handler goes out before the reply";
    EXPECT_EQ(json::parse(push->text)["s"], 4) << "sessions count in accept order";
    EXPECT_EQ(reply->id, kStatus);
}

TEST_F(DevServerTest, RestartDropsTheSessionsAndKeepsPortsScriptsAndFiles) {
    server.on(kStatus, [](const json&, DevSession&) {
        DevReply reply;
        reply.body = {{"scripted", true}};
        return reply;
    });
    server.put_file("/kept.json", "{}");
    RawClient before(server.tcp_port());
    // A client can be connected before the server has accepted it. Waiting for the open session
    // makes sure that the restart has one to drop.
    ASSERT_TRUE(DevServer::wait_until([&] { return server.open_sessions() == 1; }));
    // The ports are noted before the restart, so the checks compare against the old values and the
    // new client connects to the old port.
    uint16_t tcp = server.tcp_port(), http = server.http_port();

    ASSERT_TRUE(server.restart());
    EXPECT_EQ(before.waitEnding(3.0), Ending::Eof);
    EXPECT_EQ(server.tcp_port(), tcp);
    EXPECT_EQ(server.http_port(), http);
    EXPECT_EQ(server.open_sessions(), 0);
    RawClient after(tcp);
    // Nothing is scripted again after the restart, so the answer "scripted" and the status 200 for
    // the file can only come from what was set before it.
    ASSERT_TRUE(after.send(RawClient::request(kStatus, 100, "{}")));
    auto reply = after.readFrame();
    ASSERT_TRUE(reply);
    EXPECT_EQ(json::parse(reply->text)["scripted"], true);
    EXPECT_EQ(httpGet(http, "/kept.json").status, 200);
}

TEST_F(DevServerTest, HttpServesMemoryFilesThenTheRootFolderAndNothingOutsideIt) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // folders.
    fs::path base = fs::temp_directory_path() / ("devserver_http_" + std::to_string(::getpid()));
    fs::create_directories(base / "root");
    // Removes the folder however the test is left. The overload with an error_code is used because
    // an exception must not leave a destructor.
    struct Cleanup {
        fs::path p;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(p, ec);
        }
    } cleanup{base};
    // The explicit length keeps the embedded NULs; without it the string would end after four
    // bytes. It counts the literal's closing NUL too, so it has to change with the literal. The
    // blank line inside checks that a body is not cut where it looks like the end of HTTP headers.
    const std::string archive("PK\x03\x04\0\0binary\r\n\r\n\xff", 18);
    // The stream is a temporary, destroyed at the end of the statement, so the file is written and
    // closed before a request asks for it.
    std::ofstream(base / "root" / "GamePlist.zip", std::ios::binary) << archive;
    std::ofstream(base / "secret.txt") << "outside";
    server.set_http_root((base / "root").string());
    server.put_file("/busy.json", "try later", 503);
    // The same name exists on disk and in memory with different contents, so the body shows which
    // one wins: memory.
    std::ofstream(base / "root" / "shadow.json") << "disk";
    server.put_file("/shadow.json", "memory");

    // The secret file does exist one level above the root, so its 404 comes from the path being
    // refused and not from a missing file.
    struct Case {
        std::string target;
        int status;
        std::string body;
    } cases[] = {
        {"/busy.json", 503, "try later"},    {"/shadow.json", 200, "memory"},
        {"/GamePlist.zip", 200, archive},    {"/GamePlist.zip?v=1.9.1", 200, archive},
        {"/missing.json", 404, "not found"}, {"/../secret.txt", 404, "not found"},
    };
    for (const Case& c : cases) {
        HttpReply reply = httpGet(server.http_port(), c.target);
        EXPECT_EQ(reply.status, c.status) << c.target;
        EXPECT_EQ(reply.body, c.body) << c.target;
    }
    EXPECT_EQ(server.http_requests("/GamePlist.zip"), 2u) << "counted without the query";
}

// The server is not started here: loading a player file works without it and needs no port.
TEST(DevServerFixture, LoadsAPlayerFileAndRefusesBrokenOnes) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("devserver_fixture_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "good.json") << R"({"name":"Pip","level":3})";
    std::ofstream(dir / "broken.json") << R"({"name":)";
    DevServer server;
    EXPECT_TRUE(server.load_player_fixture((dir / "good.json").string()));
    EXPECT_FALSE(server.load_player_fixture((dir / "broken.json").string()));
    EXPECT_FALSE(server.load_player_fixture((dir / "absent.json").string()));
    // Checked after both refusals, so neither the file that breaks off nor the absent one has
    // cleared the player "Pip".
    EXPECT_EQ(server.player()["name"], "Pip") << "a refused file leaves the player as it was";
    std::error_code ec;
    fs::remove_all(dir, ec);
}
