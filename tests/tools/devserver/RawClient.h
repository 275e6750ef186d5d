/*
 * Builds request frames, sends them and takes reply frames apart again. A frame is a header of
 * four little-endian numbers followed by its body, so readFrame() calls read() twice, first for 16
 * bytes and then for the length found there. The socket and the way the stream ended are the
 * shared state: once the peer has ended it, read() returns at once until connect() starts afresh.
 * httpGet() uses the same reading loop for a plain HTTP reply.
 */
#pragma once
// A blocking loopback client that speaks the frame protocol with its own few
// lines of code, so the server is checked against the wire and not against
// the game's transport. Every read has a deadline.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

class RawClient {
public:
    // Open after a read that came back short means that the time ran out, not that the peer hung
    // up.
    enum class Ending { Open, Eof, Reset };

    struct Frame {
        uint32_t id = 0;
        uint32_t length = 0;
        uint32_t crc = 0;
        uint32_t seqno = 0;
        std::string text;  // inflated for ids >= 1
        bool crc_ok = false;
    };

    RawClient() = default;
    // Drops the result of connect(). A caller that must know about a failure uses the default
    // constructor and connect(), as httpGet() does.
    explicit RawClient(uint16_t port) { connect(port); }
    ~RawClient() { close(); }
    // The object owns its descriptor, and a copy would close the same one twice.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connect(uint16_t port) {
        // Lets a client be connected again without leaking its earlier socket.
        close();
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _ending = Ending::Open;
        return _fd >= 0 && ::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    void close() {
        if (_fd >= 0) ::close(_fd);
        _fd = -1;
    }

    // Lowest byte first, whatever the machine's own order: 4007 is 0x0FA7 and becomes A7 0F 00 00.
    static std::string le32(uint32_t v) {
        std::string out(4, '\0');
        for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(v >> (8 * i));
        return out;
    }
    static uint32_t readLe(const std::string& bytes, std::size_t at) {
        // The step through unsigned char matters: where char is signed, a byte such as 0xA7 would
        // widen to 0xFFFFFFA7 and spoil the higher bytes.
        auto b = [&](std::size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
        return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
    }
    static uint32_t crcOf(const std::string& bytes) {
        return static_cast<uint32_t>(
            ::crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    }
    // A client request: the text and its NUL, CRC over both.
    static std::string request(uint32_t id, uint32_t seqno, const std::string& text) {
        // The NUL counts towards the length and the CRC, so the text {} is sent as three bytes.
        std::string body = text + '\0';
        return header(id, static_cast<uint32_t>(body.size()), crcOf(body), seqno) + body;
    }
    static std::string header(uint32_t id, uint32_t length, uint32_t crc, uint32_t seqno) {
        return le32(id) + le32(length) + le32(crc) + le32(seqno);
    }

    bool send(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            // A send may take part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
            // into an error return instead of a SIGPIPE that would end the test program.
            ssize_t n = ::send(_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    // Up to n bytes; fewer when the peer ends the stream or the time is up
    // (ending() tells which).
    std::string read(std::size_t n, double seconds = 3.0) {
        std::string out;
        // One deadline for the whole call, so a peer that trickles bytes can't stretch it.
        auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (out.size() < n && _ending == Ending::Open) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{_fd, POLLIN, 0};
            // A timeout or an interrupted poll goes back to the loop head, where the deadline
            // decides.
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[65536];
            // Asks for no more than is still wanted, so the bytes of a following frame stay in the
            // socket.
            std::size_t want = std::min(sizeof buffer, n - out.size());
            ssize_t got = ::recv(_fd, buffer, want, 0);
            if (got > 0) {
                out.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0) {
                _ending = Ending::Eof;
            } else if (errno == ECONNRESET) {
                _ending = Ending::Reset;
            } else if (errno != EINTR && errno != EAGAIN) {
                _ending = Ending::Eof;
            }
        }
        return out;
    }

    // What the stream does within the time: more bytes are a failure of the
    // caller's expectation and are returned through `extra`.
    Ending waitEnding(double seconds, std::string* extra = nullptr) {
        std::string more = read(1 << 20, seconds);
        if (extra) *extra = more;
        return _ending;
    }

    std::optional<Frame> readFrame(double seconds = 3.0) {
        std::string head = read(16, seconds);
        // No frame comes back for a short header, a short body or a body that fails to inflate.
        // Header and body have their own deadline each, so the call can last twice the given
        // seconds.
        if (head.size() < 16) return std::nullopt;
        Frame f;
        f.id = readLe(head, 0);
        f.length = readLe(head, 4);
        f.crc = readLe(head, 8);
        f.seqno = readLe(head, 12);
        std::string body = read(f.length, seconds);
        if (body.size() < f.length) return std::nullopt;
        // Read as signed, so 0 and ids with the top bit set take the plain branch.
        if (static_cast<int32_t>(f.id) >= 1) {
            // The inflated text has to fit this buffer; a longer one makes uncompress fail and the
            // frame is given up.
            std::string plain(200000, '\0');
            uLongf size = plain.size();
            if (::uncompress(reinterpret_cast<Bytef*>(plain.data()), &size, reinterpret_cast<const Bytef*>(body.data()),
                             static_cast<uLong>(body.size())) != Z_OK)
                return std::nullopt;
            plain.resize(size);
            f.text = plain;
        } else {
            f.text = body;
        }
        // The CRC is checked over the inflated text, not over the bytes on the wire.
        f.crc_ok = crcOf(f.text) == f.crc;
        return f;
    }

    Ending ending() const { return _ending; }

private:
    int _fd = -1;
    Ending _ending = Ending::Open;
};

struct HttpReply {
    int status = 0;
    std::string body;
};

// One GET with "Connection: close"; status 0 when nothing sensible came back.
inline HttpReply httpGet(uint16_t port, const std::string& target) {
    RawClient client;
    HttpReply reply;
    if (!client.connect(port)) return reply;
    client.send("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    // The request asks the server to close, so the read normally ends with the stream; the size
    // and the five seconds are upper limits.
    std::string all = client.read(1 << 24, 5.0);
    std::size_t split = all.find("\r\n\r\n");
    if (all.rfind("HTTP/1.1 ", 0) != 0 || split == std::string::npos) return reply;
    // The prefix tested above is nine characters long, so the three status digits start at index
    // 9.
    reply.status = std::stoi(all.substr(9, 3));
    reply.body = all.substr(split + 4);
    return reply;
}
