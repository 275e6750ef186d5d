#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 with a port picked by the system. It
// answers every request with one canned reply, or, when silent, accepts and
// never answers. Every wait is bounded so a broken test cannot hang.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_http {

class LoopbackServer {
public:
    enum class Mode { Reply, Silent };

    explicit LoopbackServer(Mode mode, int status = 200, std::string body = "hello");
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return _port; }
    std::string url(const std::string& path) const;
    // The raw text of the last request received (head and body).
    std::string lastRequest() const;
    int requestCount() const { return _requests.load(); }

    // A port on 127.0.0.1 that nothing listens on.
    static int closedPort();

private:
    void serve();
    void answer(int fd);

    Mode _mode;
    int _status;
    std::string _body;
    int _listenFd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    mutable std::mutex _mutex;
    std::string _lastRequest;
    std::vector<int> _heldOpen;
    std::thread _thread;
};

}  // namespace testing_http
