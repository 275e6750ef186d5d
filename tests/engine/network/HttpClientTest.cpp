/*
 * Sends requests through the shared HTTP client, mostly to a loopback server, and checks when, on
 * which thread and with what result the callbacks arrive. A finished request is posted to the
 * scheduler's main-thread queue, and its callback runs when a later frame is stepped. A test
 * therefore sends, then pumps frames until its optional is filled. Two clocks are in play: real
 * time bounds the waiting loops, while the engine clock drives the client's time-outs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "LoopbackServer.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

using testing_http::LoopbackServer;

// A copy of the response made inside the callback, so a test can read it afterwards. The code
// starts at -1 because 0 is a real result: a failure with no HTTP status.
struct Delivery {
    bool succeeded = false;
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
    std::thread::id thread;
    // How many frames had begun when the callback ran; 0 means inside send.
    unsigned frame = 0;
};

class HttpClientTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The client's thread reads the test clock; it stops before the
        // clock is restored.
        HttpClient::destroyInstance();
    }

    // Sends and returns at once; the result lands in `out`.
    void send(const std::string& url, HttpRequest::Type type, std::optional<Delivery>& out,
              const std::string& body = std::string(), std::vector<std::string> headers = {}) {
        RefPtr<HttpRequest> request(new HttpRequest());
        // Leaves the local RefPtr as the only holder. It goes away when this function returns, so
        // from then on the request lives by the client's reference.
        request->release();
        request->setUrl(url);
        request->setRequestType(type);
        request->setTag("probe");
        request->setHeaders(headers);
        if (!body.empty()) request->setRequestData(body.data(), body.size());
        // Writes through a reference, so the caller's optional must live until the delivery or
        // until the client is destroyed.
        request->setResponseCallback([this, &out](HttpClient*, HttpResponse* response) {
            Delivery d;
            d.succeeded = response->isSucceed();
            d.code = response->getResponseCode();
            // Copies by range rather than as a C string, so NUL bytes survive.
            d.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            d.error = response->getErrorBuffer();
            d.tag = response->getHttpRequest()->getTag();
            d.thread = std::this_thread::get_id();
            d.frame = framesBegun;
            out = d;
        });
        HttpClient::getInstance()->send(request.get());
    }

    // Steps frames until the delivery arrives, at most a few real seconds.
    bool pumpUntil(const std::optional<Delivery>& out, double realSeconds = 20.0) {
        // Measured in real time because every step moves the engine clock on; a delivery that
        // never comes then ends the wait instead of hanging the test.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!out && std::chrono::steady_clock::now() < deadline) {
            // Counted before the step, so a delivery in the first frame reads 1 and 0 is left to
            // mean inside send.
            ++framesBegun;
            app.step();
            // Gives the client's thread real time to work between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return out.has_value();
    }

    HeadlessDirector app;
    // The director counts a frame only once it has run, so a delivery in the
    // first frame after the send would read as the send's own frame.
    unsigned framesBegun = 0;
};

TEST_F(HttpClientTest, GetDeliversBodyAndStatusOnTheMainThreadOnALaterFrame) {
    // Picture bytes: NULs and high bytes must arrive unchanged.
    const std::string picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff", 17);
    LoopbackServer server(LoopbackServer::Mode::Reply, 200, picture);
    ASSERT_GT(server.port(), 0);
    std::optional<Delivery> got;

    send(server.url("/list?x=1"), HttpRequest::Type::GET, got, "", {"X-Probe: 7"});
    EXPECT_FALSE(got.has_value()) << "the callback must not run inside send";
    // A request counts as pending from send until its callback has run, which is why the count is
    // back to 0 after the delivery.
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 1u);

    ASSERT_TRUE(pumpUntil(got));
    EXPECT_TRUE(got->succeeded);
    EXPECT_EQ(got->code, 200);
    // The text was built with an explicit length of 17, since a plain C string would end at its
    // first NUL; all 17 bytes are compared here.
    EXPECT_EQ(got->body, picture);
    EXPECT_EQ(got->tag, "probe");
    EXPECT_EQ(got->thread, std::this_thread::get_id());
    EXPECT_GT(got->frame, 0u) << "delivered by a frame, not inside send";
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0u);

    std::string request = server.lastRequest();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(request.rfind("GET /list?x=1 HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("X-Probe: 7\r\n"), std::string::npos) << request;
}

TEST_F(HttpClientTest, PostSendsItsBody) {
    LoopbackServer server(LoopbackServer::Mode::Reply, 201, "made");
    std::optional<Delivery> got;
    send(server.url("/mail"), HttpRequest::Type::POST, got, "a=1&b=two");
    ASSERT_TRUE(pumpUntil(got));
    EXPECT_TRUE(got->succeeded);
    EXPECT_EQ(got->code, 201);
    std::string request = server.lastRequest();
    EXPECT_EQ(request.rfind("POST /mail HTTP/1.1\r\n", 0), 0u) << request;
    // The body is 9 characters long and must be the last thing in the request.
    EXPECT_EQ(request.substr(request.size() - 9), "a=1&b=two");
}

TEST_F(HttpClientTest, FailuresAreReportedAsFailures) {
    LoopbackServer missing(LoopbackServer::Mode::Reply, 404, "no such page");
    LoopbackServer big(LoopbackServer::Mode::Reply, 200, std::string(5000, 'x'));
    // Set on the shared client, which TearDown destroys, so the limit does not reach the next
    // test. The 5000-byte reply exceeds it.
    HttpClient::getInstance()->setMaxResponseBytes(1000);

    // A code of 0 expects that no HTTP status arrived. The 404 counts as a failure but still
    // delivers its status and body, and the oversized reply keeps its 200.
    struct Case {
        const char* name;
        std::string url;
        long code;
        std::string body;
    } cases[] = {
        {"closed port", "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/", 0, ""},
        {"status 404", missing.url("/gone"), 404, "no such page"},
        {"body over the limit", big.url("/big"), 200, ""},
        {"file address", "file:///etc/hostname", 0, ""},
        {"empty address", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Delivery> got;
        send(c.url, HttpRequest::Type::GET, got);
        ASSERT_TRUE(pumpUntil(got));
        EXPECT_FALSE(got->succeeded);
        EXPECT_EQ(got->code, c.code);
        EXPECT_FALSE(got->error.empty());
        // An empty expected body means "not checked", not "must be empty".
        if (!c.body.empty()) {
            EXPECT_EQ(got->body, c.body);
        }
        EXPECT_EQ(got->thread, std::this_thread::get_id());
    }
}

TEST_F(HttpClientTest, ASilentServerTimesOutOnTheEngineClock) {
    LoopbackServer server(LoopbackServer::Mode::Silent);
    // Far beyond the test's real duration: only the engine clock can end it.
    HttpClient::getInstance()->setTimeoutForRead(60);
    std::optional<Delivery> got;
    send(server.url("/slow"), HttpRequest::Type::GET, got);

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits without stepping frames, so engine time stands still until the server has the request
    // and the time-out is measured on a transfer under way.
    while (server.requestCount() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(server.requestCount(), 1);
    app.step(30);
    EXPECT_FALSE(got.has_value()) << "half a second of engine time is not a time-out";

    // One second more than the 60-second limit, passed without waiting in real time. The failure
    // still needs a frame to be delivered, hence the pump.
    app.clock().advance(61.0);
    ASSERT_TRUE(pumpUntil(got));
    EXPECT_FALSE(got->succeeded);
    EXPECT_NE(got->error.find("timed out"), std::string::npos) << got->error;
}

TEST_F(HttpClientTest, DestroyingTheClientDropsUndeliveredCallbacks) {
    LoopbackServer server(LoopbackServer::Mode::Silent);
    std::optional<Delivery> first;
    std::optional<Delivery> second;
    send(server.url("/a"), HttpRequest::Type::GET, first);
    send(server.url("/b"), HttpRequest::Type::GET, second);

    auto started = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    // The server never answers, so a quick return shows that destruction does not wait for the
    // transfers.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    // Anything still queued would be delivered by these frames.
    app.step(5);
    EXPECT_FALSE(first.has_value());
    EXPECT_FALSE(second.has_value());
}

TEST_F(HttpClientTest, AResponseDiscardedBeforeItsFrameStillFreesItsRequest) {
    // A director reset drops the work posted for the next frame; the request
    // and what it carries must go with it.
    struct Witness : Ref {
        bool* gone = nullptr;
        ~Witness() override { *gone = true; }
    };
    bool gone = false;
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::GET);  // no address: refused without a transfer
    auto* witness = new Witness();
    witness->gone = &gone;
    request->setUserObject(witness);
    // Leaves the request as the witness's only holder, so the flag turns true exactly when the
    // request is freed.
    witness->release();
    HttpClient::getInstance()->send(request);
    // Must follow send: the client has its own reference by then, and this gives up the test's.
    request->release();

    Scheduler* scheduler = Director::getInstance()->getScheduler();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls the queue without stepping, because a frame would run the posted work and deliver the
    // response.
    while (scheduler->getMainThreadQueueSize() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(scheduler->getMainThreadQueueSize(), 1u) << "the refusal is posted for the next frame";
    EXPECT_FALSE(gone) << "the client holds the request until its response is delivered";
    // Dropping the queued work must release the last reference to the request, and with it the
    // witness.
    scheduler->discardMainThreadQueue();
    EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace engine
