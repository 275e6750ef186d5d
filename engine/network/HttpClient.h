#pragma once
// The HTTP client: requests are sent at once, in order, on the client's own
// thread with libcurl; each response is delivered to its request's callback
// on the main thread through the director's main-thread queue, so it arrives
// at the start of a later frame.
//
// Time-outs run on engine::clock(), so tests drive them with a ManualClock:
// the connect time-out covers reaching the server, the read time-out the
// whole transfer. Only http and https addresses are fetched (redirects
// included); a body larger than the response limit fails the request.
//
// One process-wide instance, created by getInstance on the main thread.
// destroyInstance stops the thread; requests not yet delivered are dropped
// and their callbacks never run. The thread reads the process clock, so a
// test that swaps the clock destroys the client before restoring it.

#include <cstddef>
#include <memory>

namespace engine {

class HttpRequest;

class HttpClient {
public:
    static constexpr int kDefaultConnectTimeout = 30;
    static constexpr int kDefaultReadTimeout = 60;
    static constexpr std::size_t kDefaultMaxResponseBytes = 64u * 1024u * 1024u;

    static HttpClient* getInstance();
    static void destroyInstance();

    // Retains the request until its callback has run. A null request or an
    // empty address is refused (logged); the callback then gets a failed
    // response on a later frame, like any other failure.
    void send(HttpRequest* request);

    // Seconds; they apply to requests sent afterwards. Values below 1 become 1.
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const;
    void setMaxResponseBytes(std::size_t bytes);
    std::size_t getMaxResponseBytes() const;

    // Requests sent whose callbacks have not run yet.
    std::size_t getPendingCount() const;
    // The same for the process-wide client; 0 when none was made (none made
    // here either).
    static std::size_t pendingOfInstance();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    struct Worker;

private:
    HttpClient();
    ~HttpClient();

    std::shared_ptr<Worker> _worker;
};

}  // namespace engine
