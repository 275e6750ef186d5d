/*
 * Serves framed TCP messages and HTTP files on the loopback address from one io_context that a
 * single thread runs. An accepted TCP socket becomes a Session, which reads a header and then a
 * body, lets a queued misbehaviour or the scripted handler decide the answer, and reads the next
 * header. Handlers, scripts and records are shared with calling threads under a mutex. The session
 * set and the held replies belong to the server thread, so public methods reach them by posting a
 * job and waiting for it. Without a running thread those methods return at once and do nothing.
 */
#include "tools/devserver/DevServer.h"

#include <array>
#include <boost/asio.hpp>
#include <chrono>
#include <deque>
#include <fstream>
#include <future>
#include <optional>
#include <set>
#include <sstream>

#include "tools/devserver/DevFrame.h"

namespace devserver {

namespace asio = boost::asio;
using asio::ip::tcp;
using nlohmann::json;

namespace {

constexpr uint32_t kLoginIds[] = {2002, 2004, 2012, 2018, 2020};

// Limits StallLogin to the ids above; for another id that misbehaviour is used up but the reply
// goes out normally.
bool isLogin(uint32_t id) {
    for (uint32_t login : kLoginIds)
        if (login == id) return true;
    return false;
}

// The replace handler puts U+FFFD in place of invalid UTF-8. The default handler would throw, here
// on the server thread.
std::string dumpJson(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

class Session;

struct DevServer::Impl {
    DevServer& owner;
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    std::unique_ptr<tcp::acceptor> tcp_acceptor;
    std::unique_ptr<tcp::acceptor> http_acceptor;

    mutable std::mutex mutex;  // everything below
    std::map<uint32_t, DevHandler> handlers;
    std::map<uint32_t, std::deque<Misbehaviour>> misbehaviours;
    std::vector<DevReceived> received;
    std::map<std::string, std::pair<std::string, int>> files;
    std::map<std::string, std::size_t> http_counts;
    std::string root;
    bool silent = false;
    // Holds the owning reference. A silent session has no read pending, so without this set
    // nothing would keep it alive.
    std::set<std::shared_ptr<Session>> sessions;                          // server thread only
    std::vector<std::pair<std::weak_ptr<Session>, std::string>> stalled;  // server thread only
    // Atomic because the server thread changes both counters while callers read them without the
    // mutex.
    std::atomic<int> accepted{0};
    std::atomic<int> open{0};

    explicit Impl(DevServer& o) : owner(o) {}
    void accept_tcp();
    void accept_http();
    void serve_http(std::shared_ptr<tcp::socket> socket);
    std::pair<std::string, int> lookup_file(const std::string& path);
    template <typename F>
    void run_sync(F f) {
        // f and done are captured by reference, which works because the caller stays blocked until
        // the job has run. It must not be called from the server thread, a handler included: the
        // wait would block the thread that has to run the job. The io_context must also be
        // running, so callers check the thread first.
        std::promise<void> done;
        asio::post(io, [&] {
            f();
            done.set_value();
        });
        done.get_future().wait();
    }
};

class Session : public DevSession, public std::enable_shared_from_this<Session> {
public:
    Session(DevServer::Impl& impl, tcp::socket socket, int id) : _impl(impl), _socket(std::move(socket)), _id(id) {}

    int id() const override { return _id; }
    void push(uint32_t msgId, const json& body) override { write(DevFrame::encode(msgId, 0, dumpJson(body))); }
    void send_raw(const std::string& bytes) override { write(bytes); }
    void close() override {
        // Makes a second close a no-op, so the open count drops once per session. Read and write
        // errors, handlers and stop() can each get here.
        if (_closed) return;
        _closed = true;
        boost::system::error_code ignored;
        _socket.shutdown(tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
        --_impl.open;
        // May drop the last stored reference; the temporary from shared_from_this() keeps the
        // object alive until the erase is done.
        _impl.sessions.erase(shared_from_this());
    }
    void reset() {
        boost::system::error_code ignored;
        // Linger with a zero timeout makes the close discard unsent data and send RST instead of
        // the normal FIN, so no shutdown comes first.
        _socket.set_option(asio::socket_base::linger(true, 0), ignored);
        _socket.close(ignored);
        if (!_closed) {
            _closed = true;
            --_impl.open;
            _impl.sessions.erase(shared_from_this());
        }
    }
    bool closed() const { return _closed; }
    // Closing right after write() could cut off bytes still being sent, so with a non-empty queue
    // only the flag is set and write_front closes after the last buffer.
    void close_after_flush() {
        if (_outbox.empty()) return close();
        _close_after_flush = true;
    }

    void start(bool silent) {
        ++_impl.open;
        // A silent session is counted and kept, but with no read started its requests stay in the
        // socket. Pushes to all sessions still reach it.
        if (!silent) read_header();
    }

private:
    void write(const std::string& bytes) {
        if (_closed) return;
        // The front buffer stays queued until it is fully sent, so an empty queue means no write
        // is in progress. Asio forbids overlapping async_write calls on one socket, since their
        // bytes could mix.
        bool idle = _outbox.empty();
        _outbox.push_back(std::make_shared<std::string>(bytes));
        if (idle) write_front();
    }
    void write_front() {
        auto self = shared_from_this();
        auto front = _outbox.front();
        // Capturing front keeps the bytes alive for the whole write, and self does the same for
        // the session.
        asio::async_write(_socket, asio::buffer(*front), [self, front](boost::system::error_code ec, std::size_t) {
            if (ec) return self->close();
            self->_outbox.pop_front();
            if (!self->_outbox.empty())
                self->write_front();
            else if (self->_close_after_flush)
                self->close();
        });
    }
    void read_header() {
        auto self = shared_from_this();
        asio::async_read(_socket, asio::buffer(_header), [self](boost::system::error_code ec, std::size_t) {
            if (ec) return self->close();
            // The header is four little-endian words: id at byte 0, length at 4, CRC at 8 and
            // sequence number at 12.
            uint32_t length = DevFrame::readLe(self->_header.data() + 4);
            // Checked before the body is allocated. A length of exactly kMaxBody is accepted, one
            // more closes the connection.
            if (length > DevFrame::kMaxBody) return self->close();
            self->_body.assign(length, '\0');
            asio::async_read(self->_socket, asio::buffer(self->_body),
                             [self](boost::system::error_code ec2, std::size_t) {
                                 if (ec2) return self->close();
                                 self->handle_frame();
                                 // The next read starts only after the frame is handled, so
                                 // _header and _body can be reused and requests of one session are
                                 // handled in order.
                                 if (!self->_closed) self->read_header();
                             });
        });
    }
    void handle_frame();

    DevServer::Impl& _impl;
    tcp::socket _socket;
    int _id;
    bool _closed = false;
    bool _close_after_flush = false;
    std::array<unsigned char, 16> _header{};
    std::string _body;
    std::deque<std::shared_ptr<std::string>> _outbox;
};

void Session::handle_frame() {
    DevReceived record;
    record.session = _id;
    record.id = DevFrame::readLe(_header.data());
    record.seqno = DevFrame::readLe(_header.data() + 12);
    record.crc_ok = DevFrame::crc32Of(_body) == DevFrame::readLe(_header.data() + 8);
    // Cuts at the first NUL; without one, find gives npos and the whole body is kept. The CRC
    // above covers the full body.
    record.text = _body.substr(0, _body.find('\0'));
    DevHandler handler;
    std::optional<Misbehaviour> how;
    {
        // The handler is copied and called after the lock is released, because it may itself call
        // on(), count() or other methods that take this mutex.
        std::lock_guard<std::mutex> lock(_impl.mutex);
        _impl.received.push_back(record);
        auto it = _impl.handlers.find(record.id);
        if (it != _impl.handlers.end()) handler = it->second;
        auto bad = _impl.misbehaviours.find(record.id);
        if (bad != _impl.misbehaviours.end() && !bad->second.empty()) {
            // Each request uses up one queued entry for its id, oldest first; an empty queue means
            // normal behaviour.
            how = bad->second.front();
            bad->second.pop_front();
        }
    }
    if (how == Misbehaviour::CloseBeforeReply) return close();
    if (how == Misbehaviour::ResetConnection) return reset();
    // Only this request is dropped: the session stays open and read_header goes on to the next
    // frame.
    if (how == Misbehaviour::NeverAnswer) return;

    json request = json::parse(record.text, nullptr, false);
    // Text that is not valid JSON reaches the handler as null, so handlers must check the type
    // before using fields.
    if (request.is_discarded()) request = nullptr;
    DevReply reply;
    if (handler) reply = handler(request, *this);
    // The handler may have closed the session through its DevSession argument.
    if (_closed || !reply.answer) return;
    std::string frame = DevFrame::encode(record.id, record.seqno, dumpJson(reply.body));
    if (how == Misbehaviour::HalfFrameThenClose) {
        // A 41-byte frame, for example, is cut to its first 20 bytes.
        write(frame.substr(0, frame.size() / 2));
        close_after_flush();
        return;
    }
    if (how == Misbehaviour::StallLogin && isLogin(record.id)) {
        // The finished frame is stored with a weak reference, so a held reply doesn't keep a
        // dropped session alive.
        _impl.stalled.emplace_back(weak_from_this(), frame);
        return;
    }
    write(frame);
    for (auto& [pushId, body] : reply.pushes) push(pushId, body);
}

void DevServer::Impl::accept_tcp() {
    tcp_acceptor->async_accept([this](boost::system::error_code ec, tcp::socket socket) {
        // Closing the acceptor in stop() ends the pending accept with an error, and returning here
        // ends the loop.
        if (ec) return;
        bool quiet;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Read once per connection, so set_silent affects connections accepted later, not
            // those already open.
            quiet = silent;
        }
        auto session = std::make_shared<Session>(*this, std::move(socket), ++accepted);
        sessions.insert(session);
        session->start(quiet);
        accept_tcp();
    });
}

void DevServer::Impl::accept_http() {
    http_acceptor->async_accept([this](boost::system::error_code ec, tcp::socket socket) {
        if (ec) return;
        serve_http(std::make_shared<tcp::socket>(std::move(socket)));
        accept_http();
    });
}

std::pair<std::string, int> DevServer::Impl::lookup_file(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex);
    // Counts every lookup, including those that end in 404.
    ++http_counts[path];
    auto it = files.find(path);
    if (it != files.end()) return it->second;
    // The ".." test is a plain substring match, so a name such as "/a..b" is refused too.
    if (root.empty() || path.find("..") != std::string::npos) return {"not found", 404};
    std::ifstream in(root + path, std::ios::binary);
    if (!in) return {"not found", 404};
    std::ostringstream content;
    content << in.rdbuf();
    return {content.str(), 200};
}

void DevServer::Impl::serve_http(std::shared_ptr<tcp::socket> socket) {
    // A request head that doesn't fit in 16 KiB ends the read with an error, and the socket is
    // dropped without a response.
    auto request = std::make_shared<asio::streambuf>(16 * 1024);
    asio::async_read_until(
        *socket, *request, "\r\n\r\n", [this, socket, request](boost::system::error_code ec, std::size_t) {
            if (ec) return;
            std::istream in(request.get());
            std::string method, target;
            in >> method >> target;
            // The query string is cut off, so "/a.zip?v=2" is looked up and counted as "/a.zip".
            auto [content, status] = lookup_file(target.substr(0, target.find('?')));
            std::ostringstream head;
            head << "HTTP/1.1 " << status << (status == 200 ? " OK" : " Error")
                 << "\r\nContent-Length: " << content.size()
                 << "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
            auto reply = std::make_shared<std::string>(head.str() + content);
            asio::async_write(*socket, asio::buffer(*reply), [socket, reply](boost::system::error_code, std::size_t) {
                boost::system::error_code ignored;
                socket->shutdown(tcp::socket::shutdown_both, ignored);
            });
        });
}

DevServer::DevServer() : _impl(std::make_unique<Impl>(*this)) {}

DevServer::~DevServer() { stop(); }

bool DevServer::start(uint16_t tcp_port, uint16_t http_port) {
    // A running server keeps its ports; the arguments are ignored.
    if (_impl->thread.joinable()) return true;
    boost::system::error_code ec;
    auto address = asio::ip::make_address("127.0.0.1");
    auto open = [&](std::unique_ptr<tcp::acceptor>& acceptor, uint16_t port) {
        acceptor = std::make_unique<tcp::acceptor>(_impl->io);
        acceptor->open(tcp::v4(), ec);
        // Lets restart() bind the same ports while old connections are still in TIME_WAIT.
        if (!ec) acceptor->set_option(tcp::acceptor::reuse_address(true), ec);
        if (!ec) acceptor->bind(tcp::endpoint(address, port), ec);
        if (!ec) acceptor->listen(asio::socket_base::max_listen_connections, ec);
        return !ec;
    };
    if (!open(_impl->tcp_acceptor, tcp_port) || !open(_impl->http_acceptor, http_port)) return false;
    // With port 0 the system picks the port, so the real number is read back here; restart()
    // reuses it.
    _tcp_port = _impl->tcp_acceptor->local_endpoint().port();
    _http_port = _impl->http_acceptor->local_endpoint().port();
    _impl->accept_tcp();
    _impl->accept_http();
    // After an earlier stop the io_context stays stopped, and run() would return at once without
    // this.
    _impl->io.restart();
    _impl->work.emplace(asio::make_work_guard(_impl->io));
    _impl->thread = std::thread([this] { _impl->io.run(); });
    return true;
}

void DevServer::stop() {
    if (!_impl->thread.joinable()) return;
    _impl->run_sync([this] {
        boost::system::error_code ignored;
        _impl->tcp_acceptor->close(ignored);
        _impl->http_acceptor->close(ignored);
        // close() erases from the set, so the loop walks a copy.
        auto sessions = _impl->sessions;
        for (auto& session : sessions) session->close();
        _impl->stalled.clear();
    });
    _impl->work.reset();
    _impl->io.stop();
    _impl->thread.join();
    _impl->io.restart();
    // Runs the completions left over from the closed sockets on the calling thread, which frees
    // the sessions and buffers they hold.
    _impl->io.poll();
    _impl->tcp_acceptor.reset();
    _impl->http_acceptor.reset();
}

bool DevServer::restart() {
    uint16_t tcp = _tcp_port, http = _http_port;
    stop();
    return start(tcp, http);
}

std::string DevServer::http_host() const { return "127.0.0.1:" + std::to_string(_http_port); }

void DevServer::on(uint32_t msg_id, DevHandler handler) {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->handlers[msg_id] = std::move(handler);
}

void DevServer::misbehave(uint32_t msg_id, Misbehaviour how, int times) {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    // Entries add up behind those already queued for the id; zero or a negative count adds none.
    for (int i = 0; i < times; ++i) _impl->misbehaviours[msg_id].push_back(how);
}

void DevServer::set_silent(bool silent) {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->silent = silent;
}

void DevServer::release_stalled() {
    if (!_impl->thread.joinable()) return;
    _impl->run_sync([this] {
        auto stalled = std::move(_impl->stalled);
        // A moved-from vector has no specified content, so it is emptied explicitly.
        _impl->stalled.clear();
        for (auto& [weak, frame] : stalled)
            if (auto session = weak.lock()) session->send_raw(frame);
    });
}

void DevServer::push_all(uint32_t msg_id, const json& body) {
    if (!_impl->thread.joinable()) return;
    _impl->run_sync([&] {
        // No copy is needed here: push only queues bytes and starts a write, and its completion,
        // which could erase a session, runs after this job.
        for (auto& session : _impl->sessions) session->push(msg_id, body);
    });
}

void DevServer::send_raw_all(const std::string& bytes) {
    if (!_impl->thread.joinable()) return;
    _impl->run_sync([&] {
        for (auto& session : _impl->sessions) session->send_raw(bytes);
    });
}

void DevServer::close_all_sessions() {
    if (!_impl->thread.joinable()) return;
    _impl->run_sync([this] {
        auto sessions = _impl->sessions;
        for (auto& session : sessions) session->close();
    });
}

int DevServer::open_sessions() const { return _impl->open.load(); }
int DevServer::accepted_sessions() const { return _impl->accepted.load(); }

std::vector<DevReceived> DevServer::received() const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return _impl->received;
}

std::size_t DevServer::count(uint32_t msg_id) const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    std::size_t n = 0;
    for (auto& r : _impl->received) n += r.id == msg_id;
    return n;
}

void DevServer::clear_received() {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->received.clear();
}

bool DevServer::wait_until(const std::function<bool()>& pred, double seconds) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // limit of zero.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void DevServer::set_http_root(const std::string& folder) {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->root = folder;
}

void DevServer::put_file(const std::string& path, std::string content, int status) {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->files[path] = {std::move(content), status};
}

std::size_t DevServer::http_requests(const std::string& path) const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    // find() keeps a query for an unknown path from adding an entry, as operator[] would.
    auto it = _impl->http_counts.find(path);
    return it == _impl->http_counts.end() ? 0 : it->second;
}

bool DevServer::load_player_fixture(const std::string& file) {
    std::ifstream in(file);
    if (!in) return false;
    json parsed = json::parse(in, nullptr, false);
    if (parsed.is_discarded()) return false;
    // The old player data is replaced only once the file has parsed.
    _player = std::move(parsed);
    return true;
}

}  // namespace devserver
