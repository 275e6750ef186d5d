/*
 * Serves canned HTTP from a background thread that polls a listening socket, takes one connection
 * at a time, records the request and then replies or holds the connection open. The constructor
 * opens the socket before it starts the thread; the destructor raises _stop and joins before it
 * closes the listening and held descriptors. The test thread shares _lastRequest under _mutex,
 * while the request count and the stop flag are atomics.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace testing_http {

namespace {

int listenOnLoopback(int* port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return -1;
    }
    // Port 0 let the kernel choose, so the real number has to be read back from the bound socket.
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    return fd;
}

bool waitReadable(int fd, int milliseconds) {
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, milliseconds) > 0;
}

}  // namespace

LoopbackServer::LoopbackServer(Mode mode, int status, std::string body)
    : _mode(mode), _status(status), _body(std::move(body)) {
    _listenFd = listenOnLoopback(&_port);
    if (_listenFd >= 0) _thread = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    _stop = true;
    if (_thread.joinable()) _thread.join();
    for (int fd : _heldOpen) ::close(fd);
    if (_listenFd >= 0) ::close(_listenFd);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::string LoopbackServer::lastRequest() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _lastRequest;
}

int LoopbackServer::closedPort() {
    int port = 0;
    int fd = listenOnLoopback(&port);
    if (fd >= 0) ::close(fd);
    return port;
}

void LoopbackServer::serve() {
    while (!_stop) {
        // A 20 ms timeout leads back to the _stop test, so the destructor's join is not left
        // waiting on an idle socket.
        if (!waitReadable(_listenFd, 20)) continue;
        int fd = ::accept(_listenFd, nullptr, nullptr);
        if (fd < 0) continue;
        answer(fd);
    }
}

void LoopbackServer::answer(int fd) {
    // Read the head, then as much body as Content-Length announces; at most
    // 64 KiB and 2 s in all.
    std::string request;
    // npos means the head is not complete yet. A head ending at 60 with "Content-Length: 5" gives
    // 60 + 4 + 5 = 69 bytes; without that header, 64.
    std::size_t wanted = std::string::npos;
    for (int rounds = 0; rounds < 100 && request.size() < 65536 && !_stop; ++rounds) {
        std::size_t headEnd = request.find("\r\n\r\n");
        if (headEnd != std::string::npos) {
            if (wanted == std::string::npos) {
                wanted = headEnd + 4;
                std::size_t at = request.find("Content-Length:");
                if (at != std::string::npos && at < headEnd)
                    wanted += std::strtoul(request.c_str() + at + 15, nullptr, 10);
            }
            if (request.size() >= wanted) break;
        }
        if (!waitReadable(fd, 20)) continue;
        char buffer[4096];
        ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    {
        // Stored and counted before the reply goes out, so a client that has its answer already
        // finds its request here.
        std::lock_guard<std::mutex> lock(_mutex);
        _lastRequest = request;
    }
    ++_requests;

    if (_mode == Mode::Silent) {
        _heldOpen.push_back(fd);
        return;
    }
    std::string reply = "HTTP/1.1 " + std::to_string(_status) +
                        " Canned\r\nContent-Length: " + std::to_string(_body.size()) + "\r\nConnection: close\r\n\r\n" +
                        _body;
    std::size_t sent = 0;
    while (sent < reply.size()) {
        // MSG_NOSIGNAL turns a client that hung up into an error return instead of a SIGPIPE. A
        // partial send resumes at sent.
        ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

}  // namespace testing_http
