#include "Network/zq_sockets.h"

#include <curl/curl.h>

#include <algorithm>
#include <boost/asio/post.hpp>
#include <cmath>

#include "Network/JsonText.h"
#include "Network/MsgCatalogue.h"
#include "Network/NetCodec.h"
#include "engine/base/Clock.h"

namespace {

constexpr double kFirstHeartbeat = 51.0;
constexpr double kHeartbeatPeriod = 50.0;
constexpr int32_t kConnectLimitPasses = 61;
constexpr int64_t kWaitingSeconds = 6;
constexpr int32_t kReloginPeriod = 6;

std::mutex g_singletonMutex;
zq_sockets* g_singleton = nullptr;

int64_t wallSeconds() { return static_cast<int64_t>(std::floor(engine::clock().wallTime())); }

}  // namespace

zq_sockets::zq_sockets(TransportSettings settings) : _settings(std::move(settings)) {
    curl_global_init(CURL_GLOBAL_ALL);
    _created_at = engine::clock().now();
    _chosen_server.server_id = "1";
    _chosen_server.state = "1";
    _chosen_server.gs_nick = "sea";
    _chosen_server.php_url_str = "/velquin/config/gate_server_config.json";
    _chosen_server.php_ip_port = _settings.default_gate;
    _chosen_server.recommend = 1;
    if (_settings.start_threads) {
        _heartbeat_thread = std::thread([this] { timer(); });
        _supervisor_thread = std::thread([this] { timer_2(); });
    }
}

zq_sockets::~zq_sockets() {
    shutdown();
    curl_global_cleanup();
}

zq_sockets& zq_sockets::singleton() {
    std::lock_guard<std::mutex> lock(g_singletonMutex);
    if (!g_singleton) g_singleton = new zq_sockets();
    return *g_singleton;
}

zq_sockets* zq_sockets::existing() {
    std::lock_guard<std::mutex> lock(g_singletonMutex);
    return g_singleton;
}

void zq_sockets::set_singleton(std::unique_ptr<zq_sockets> next) {
    zq_sockets* previous;
    {
        std::lock_guard<std::mutex> lock(g_singletonMutex);
        previous = g_singleton;
        g_singleton = next.release();
    }
    delete previous;
}

void zq_sockets::shutdown() {
    {
        std::lock_guard<std::mutex> lock(_thread_mutex);
        if (_shut_down) return;
        _shut_down = true;
    }
    _is_stop.store(1);
    // A worker may have checked the flag just before going to sleep: keep
    // waking until both have left.
    while (_live_workers.load() > 0) {
        engine::clock().interrupt();
        std::this_thread::yield();
    }
    if (_heartbeat_thread.joinable()) _heartbeat_thread.join();
    if (_supervisor_thread.joinable()) _supervisor_thread.join();
    close_all_scoket();
    close_server();
}

// ---------------------------------------------------------------- connections

int32_t zq_sockets::create_connect(const std::string& ip, const std::string& port) {
    auto connection = std::make_shared<base_socket>(*this, ip, port, _io);
    int32_t id;
    {
        std::lock_guard<std::mutex> lock(_socket_mutex);
        id = ++_last_socket_id;
        connection->set_id(id);
        _sockets[id] = connection;
    }
    {
        std::lock_guard<std::mutex> lock(_receive_mutex);
        _stamped[id] = StampedRange{};
    }
    run_server();
    connection->connect();
    return id;
}

void zq_sockets::close_scoket(int32_t id) {
    clear_all();
    auto connection = find_socket(id);
    if (!connection) return;
    // Flagged first: its close then drops what it still holds instead of
    // parking it for the next connection.
    connection->set_remove_when_closed();
    connection->close();
}

std::shared_ptr<base_socket> zq_sockets::find_socket(int32_t id) {
    std::lock_guard<std::mutex> lock(_socket_mutex);
    auto it = _sockets.find(id);
    return it == _sockets.end() ? nullptr : it->second;
}

int32_t zq_sockets::get_net_state(int32_t id) {
    auto connection = find_socket(id);
    return connection ? connection->net_state() : 0;
}

int32_t zq_sockets::get_login_state(int32_t id) {
    auto connection = find_socket(id);
    return connection ? connection->login_state() : 0;
}

void zq_sockets::del_socket(int32_t id) {
    {
        std::lock_guard<std::mutex> lock(_socket_mutex);
        _sockets.erase(id);
    }
    // Closed for good: nothing more is read from it.
    std::lock_guard<std::mutex> lock(_receive_mutex);
    _stamped.erase(id);
}

std::vector<std::shared_ptr<base_socket>> zq_sockets::socket_snapshot() {
    std::lock_guard<std::mutex> lock(_socket_mutex);
    std::vector<std::shared_ptr<base_socket>> out;
    out.reserve(_sockets.size());
    for (auto& [id, connection] : _sockets) out.push_back(connection);
    return out;
}

void zq_sockets::run_server() {
    std::lock_guard<std::mutex> lock(_thread_mutex);
    if (_io_running || _shut_down) return;
    _io_running = true;
    _work.emplace(boost::asio::make_work_guard(_io));
    _io_thread = std::thread([this] { _io.run(); });
}

void zq_sockets::close_all_scoket() {
    clear_all();
    std::vector<std::shared_ptr<base_socket>> all = socket_snapshot();
    {
        std::lock_guard<std::mutex> lock(_socket_mutex);
        all.insert(all.end(), _account_sockets.begin(), _account_sockets.end());
    }
    for (auto& connection : all) connection->close();
}

void zq_sockets::close_server() {
    NETLOG("##close_server\n");
    bool running;
    {
        std::lock_guard<std::mutex> lock(_thread_mutex);
        running = _io_running;
    }
    if (running) {
        // Posted after the closes, so they run first.
        boost::asio::post(_io, [this] { _io.stop(); });
        _io_thread.join();
        _work.reset();
    }
    // Let the cancelled operations release their connections.
    _io.restart();
    _io.poll();
    {
        std::lock_guard<std::mutex> lock(_socket_mutex);
        _sockets.clear();
        _account_sockets.clear();
    }
    std::lock_guard<std::mutex> lock(_receive_mutex);
    _stamped.clear();
}

std::size_t zq_sockets::socket_count() {
    std::lock_guard<std::mutex> lock(_socket_mutex);
    return _sockets.size();
}

std::size_t zq_sockets::account_socket_count() {
    std::lock_guard<std::mutex> lock(_socket_mutex);
    return _account_sockets.size();
}

// ---------------------------------------------------------------- sending

int32_t zq_sockets::send(int32_t id, message& msg, bool owned) {
    auto connection = find_socket(id);
    if (!connection) {
        NETTRACE("send error not find --id= " + std::to_string(id));
        return 0;
    }
    if (msg.get_length() > message::kMaxBodyLength) {
        NETLOG("request too long, not sent: para = " + std::to_string(msg.get_id()) + " length " +
               std::to_string(msg.get_length()));
        return 0;
    }
    uint32_t seqno = _next_seqno.fetch_add(1);
    if (MsgCatalogue::keepsSendTime(msg.get_id())) add_msgSendTimeList(seqno, msg.get_id());
    msg.set_seqno(seqno);
    {
        // Recorded before the write, so the reply cannot arrive ahead of it.
        std::lock_guard<std::mutex> lock(_receive_mutex);
        record_request(id, seqno, msg.get_id(), owned);
    }
    if (connection->login_state() != 1 && !MsgCatalogue::maySendBeforeLogin(msg.get_id())) {
        NETTRACE("send without login");
        add_msg_of_send_error(msg);
    } else {
        connection->do_write(msg);
    }
    NETTRACE("###------ seqno=" + std::to_string(seqno) + " para =" + std::to_string(msg.get_id()));
    return 1;
}

// ---------------------------------------------------------------- receive queue

void zq_sockets::add_msg_of_receive(message& msg, MsgResult result) {
    uint32_t id = msg.get_id();
    bool push = msg.get_seqno() == 0;
    bool loginPush = push && MsgCatalogue::isLoginClass(id);
    bool unauthorised = false;
    if (loginPush) {
        Json::Value body;
        unauthorised = JsonText::parse(msg.body_text(), body) && JsonText::intMemberEquals(body, "errno", R_UNAUTH);
    }
    std::lock_guard<std::mutex> lock(_receive_mutex);
    {
        std::lock_guard<std::mutex> sentLock(_send_ok_mutex);
        auto it = _msg_of_send_ok.find(msg.get_seqno());
        if (it != _msg_of_send_ok.end()) {
            msg.answered_id = it->second.msg.get_id();
            msg.answered_body = it->second.msg.body_text();
            _msg_of_send_ok.erase(it);
        } else {
            msg.answered_id = 0;
            msg.answered_body.clear();
        }
    }
    msg.result = result;
    if (!push && fit_of(msg, id, 0) == ReplyFit::Stale) {
        NETLOG("reply dropped, its request is answered, given up or superseded: para = " + std::to_string(id) +
               " seqno = " + std::to_string(msg.get_seqno()) + "\n");
        return;
    }
    if (push) {
        if (loginPush) {
            if (unauthorised) _ui_state.store(UI_STATE_KICK);
            NETTRACE("###the message para = " + std::to_string(id));
            return;
        }
        if (!MsgCatalogue::isKeptPush(id)) {
            NETTRACE("###the message para = " + std::to_string(id));
            return;
        }
    }
    _msg_of_receive.push_back(msg);
    ++_updataTime;
    if (id == MSG_MULTIPLE_LOGIN) _isCloseAutoSend.store(true);
}

bool zq_sockets::new_msg(uint32_t id, uint32_t ticket) {
    std::lock_guard<std::mutex> cacheLock(_new_msg_mutex);
    std::lock_guard<std::mutex> lock(_receive_mutex);
    auto cached = _new_msg_cache.find(id);
    bool any;
    if (cached != _new_msg_cache.end() && cached->second.updataTime == _updataTime) {
        any = cached->second.found;
    } else {
        any = std::any_of(_msg_of_receive.begin(), _msg_of_receive.end(),
                          [id](const message& m) { return m.get_id() == id; });
        _new_msg_cache[id] = {_updataTime, any};
        NETTRACE("#new_msg(" + std::to_string(id) + ")#updataTime " + std::to_string(_updataTime) + "##rr " +
                 (any ? "1" : "0"));
    }
    // The scan runs only while a message of the id waits, for whoever.
    return any && std::any_of(_msg_of_receive.begin(), _msg_of_receive.end(),
                              [&](const message& m) { return fit_of(m, id, ticket) == ReplyFit::Deliver; });
}

bool zq_sockets::get_msg_of_receive(uint32_t id, message& out, uint32_t ticket) {
    std::lock_guard<std::mutex> lock(_receive_mutex);
    for (auto it = _msg_of_receive.rbegin(); it != _msg_of_receive.rend(); ++it) {
        if (fit_of(*it, id, ticket) != ReplyFit::Deliver) continue;
        out = *it;
        _msg_of_receive.erase(std::next(it).base());
        ++_updataTime;
        // Answered: a second copy under its number is no one's reply.
        auto record = _requests.find(out.get_seqno());
        if (record != _requests.end() && record->second.id == id) forget_request(out.get_seqno());
        NETTRACE("#get_msg_of_receive(" + std::to_string(id) + ")#updataTime " + std::to_string(_updataTime) +
                 "## true");
        return true;
    }
    return false;
}

void zq_sockets::release_request(uint32_t seqno) {
    std::lock_guard<std::mutex> lock(_receive_mutex);
    forget_request(seqno);
}

uint32_t zq_sockets::newest_awaited(uint32_t id) {
    std::lock_guard<std::mutex> lock(_receive_mutex);
    for (auto it = _requests.rbegin(); it != _requests.rend(); ++it)
        if (it->second.id == id) return it->first;
    return 0;
}

zq_sockets::ReplyFit zq_sockets::fit_of(const message& msg, uint32_t id, uint32_t ticket) const {
    if (msg.get_id() != id) return ReplyFit::Other;
    const uint32_t seqno = msg.get_seqno();
    if (seqno < kFirstSeqno) return ReplyFit::Deliver;
    auto record = _requests.find(seqno);
    if (record == _requests.end()) return was_stamped(msg) ? ReplyFit::Stale : ReplyFit::Deliver;
    if (record->second.id != id) return ReplyFit::Deliver;
    if (record->second.owned) return ticket == seqno ? ReplyFit::Deliver : ReplyFit::Reserved;
    return ticket == 0 ? ReplyFit::Deliver : ReplyFit::Reserved;
}

bool zq_sockets::was_stamped(const message& msg) const {
    auto range = _stamped.end();
    if (msg.socket_id != 0)
        range = _stamped.find(msg.socket_id);
    else if (!_stamped.empty())
        range = std::prev(_stamped.end());
    if (range == _stamped.end()) return false;
    return msg.get_seqno() >= range->second.first && msg.get_seqno() < range->second.end;
}

void zq_sockets::record_request(int32_t connection, uint32_t seqno, uint32_t id, bool owned) {
    StampedRange& range = _stamped[connection];
    range.first = range.first == range.end ? seqno : std::min(range.first, seqno);
    range.end = std::max(range.end, seqno + 1);
    // Their replies never reach the queue.
    if (MsgCatalogue::isDroppedOnArrival(id)) return;
    _requests[seqno] = RequestRecord{id, owned};
    while (_requests.size() > kMaxRequestRecords) {
        NETLOG("request record cap reached, its reply will be dropped: para = " +
               std::to_string(_requests.begin()->second.id) + " seqno = " + std::to_string(_requests.begin()->first) +
               "\n");
        forget_request(_requests.begin()->first);
    }
    if (owned) return;
    // Only the newest unowned request of an id is answered to polls by id.
    auto newest = _newest_unowned.find(id);
    if (newest != _newest_unowned.end() && newest->second != seqno) forget_request(newest->second);
    _newest_unowned[id] = seqno;
}

void zq_sockets::forget_request(uint32_t seqno) {
    auto record = _requests.find(seqno);
    if (record == _requests.end()) return;
    const uint32_t id = record->second.id;
    _requests.erase(record);
    drop_stale_replies(id, seqno);
}

void zq_sockets::drop_stale_replies(uint32_t id, uint32_t seqno) {
    for (auto it = _msg_of_receive.begin(); it != _msg_of_receive.end();) {
        // A reply of another id under the number went to polls by id while
        // the number was in flight; it goes with it.
        bool concerned = it->get_id() == id || it->get_seqno() == seqno;
        if (!concerned || fit_of(*it, it->get_id(), 0) != ReplyFit::Stale) {
            ++it;
            continue;
        }
        NETLOG("queued reply dropped, its request is answered, given up or superseded: para = " +
               std::to_string(it->get_id()) + " seqno = " + std::to_string(it->get_seqno()) + "\n");
        it = _msg_of_receive.erase(it);
        ++_updataTime;
    }
}

bool zq_sockets::get_push_of_receive(uint32_t id, message& out) {
    std::lock_guard<std::mutex> lock(_receive_mutex);
    for (auto it = _msg_of_receive.rbegin(); it != _msg_of_receive.rend(); ++it) {
        if (it->get_id() != id || it->get_seqno() != 0) continue;
        out = *it;
        _msg_of_receive.erase(std::next(it).base());
        ++_updataTime;
        return true;
    }
    return false;
}

bool zq_sockets::is_reset_due() {
    std::lock_guard<std::mutex> lock(_receive_mutex);
    return _oldest_time.load() != 0 || !_msg_of_receive.empty();
}

std::size_t zq_sockets::request_record_count() {
    std::lock_guard<std::mutex> lock(_receive_mutex);
    return _requests.size();
}

std::size_t zq_sockets::receive_count() {
    std::lock_guard<std::mutex> lock(_receive_mutex);
    return _msg_of_receive.size();
}

void zq_sockets::clear_msg_of_receive() {
    std::lock_guard<std::mutex> lock(_receive_mutex);
    _msg_of_receive.clear();
    _requests.clear();
    _newest_unowned.clear();
    ++_updataTime;
}

void zq_sockets::clear_all() {
    clear_msg_of_receive();
    clear_msg_of_send_ok();
    clear_msg_of_send_error();
    clear_msgSendTimeList();
    _ui_state.store(UI_STATE_NORMAL);
    // A fresh log-in after a login-elsewhere push must be supervised again.
    _isCloseAutoSend.store(false);
}

// ---------------------------------------------------------------- send stores

void zq_sockets::add_msg_of_send_error(const message& msg) {
    std::lock_guard<std::mutex> lock(_send_error_mutex);
    _msg_of_send_error.push_back(msg);
}

bool zq_sockets::get_msg_of_send_error(message& out) {
    std::lock_guard<std::mutex> lock(_send_error_mutex);
    if (_msg_of_send_error.empty()) return false;
    out = std::move(_msg_of_send_error.front());
    _msg_of_send_error.pop_front();
    return true;
}

bool zq_sockets::get_msg_of_send_error() {
    std::lock_guard<std::mutex> lock(_send_error_mutex);
    if (_msg_of_send_error.empty()) return false;
    _msg_of_send_error.pop_front();
    return true;
}

void zq_sockets::clear_msg_of_send_error() {
    std::lock_guard<std::mutex> lock(_send_error_mutex);
    _msg_of_send_error.clear();
}

std::size_t zq_sockets::send_error_count() {
    std::lock_guard<std::mutex> lock(_send_error_mutex);
    return _msg_of_send_error.size();
}

void zq_sockets::add_msg_of_send_ok(const message& msg, const base_socket* writer) {
    std::lock_guard<std::mutex> lock(_send_ok_mutex);
    _msg_of_send_ok.emplace(msg.get_seqno(), SentRecord{msg, writer});
    if (_msg_of_send_ok.size() > kMaxSendOk) _msg_of_send_ok.erase(_msg_of_send_ok.begin());
}

bool zq_sockets::get_msg_of_send_ok(uint32_t seqno, message& out) {
    std::lock_guard<std::mutex> lock(_send_ok_mutex);
    auto it = _msg_of_send_ok.find(seqno);
    if (it == _msg_of_send_ok.end()) return false;
    out = std::move(it->second.msg);
    _msg_of_send_ok.erase(it);
    return true;
}

bool zq_sockets::get_msg_of_send_ok(message& out) {
    std::lock_guard<std::mutex> lock(_send_ok_mutex);
    if (_msg_of_send_ok.empty()) return false;
    out = std::move(_msg_of_send_ok.begin()->second.msg);
    _msg_of_send_ok.erase(_msg_of_send_ok.begin());
    return true;
}

void zq_sockets::move_send_ok_to_send_error(const base_socket* writer, bool discard) {
    std::vector<message> moved;
    {
        std::lock_guard<std::mutex> lock(_send_ok_mutex);
        for (auto it = _msg_of_send_ok.begin(); it != _msg_of_send_ok.end();) {
            if (it->second.writer == writer) {
                // A parked lookup would be resent on the game connection,
                // whose 104 reply then closes it; a parked login replay would
                // log in twice.
                if (!discard && it->first >= kFirstSeqno) moved.push_back(std::move(it->second.msg));
                it = _msg_of_send_ok.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const message& m : moved) add_msg_of_send_error(m);
}

void zq_sockets::clear_msg_of_send_ok() {
    std::lock_guard<std::mutex> lock(_send_ok_mutex);
    _msg_of_send_ok.clear();
}

std::size_t zq_sockets::send_ok_count() {
    std::lock_guard<std::mutex> lock(_send_ok_mutex);
    return _msg_of_send_ok.size();
}

// ---------------------------------------------------------------- send times

void zq_sockets::add_msgSendTimeList(uint32_t seqno, uint32_t id) {
    std::lock_guard<std::mutex> lock(_send_time_mutex);
    _msgSendTimeList[seqno] = {id, wallSeconds()};
    NETTRACE("###----send msg seqno=" + std::to_string(seqno) + " para =" + std::to_string(id));
    updata_time_of_send_ok();
}

void zq_sockets::del_msgSendTimeList(uint32_t seqno) {
    std::lock_guard<std::mutex> lock(_send_time_mutex);
    if (_msgSendTimeList.erase(seqno))
        NETTRACE("### del_msgSendTimeList " + std::to_string(seqno));
    else
        NETTRACE("### del_msgSendTimeList() find error" + std::to_string(seqno));
    updata_time_of_send_ok();
}

void zq_sockets::clear_msgSendTimeList() {
    std::lock_guard<std::mutex> lock(_send_time_mutex);
    _msgSendTimeList.clear();
    updata_time_of_send_ok();
}

// Caller holds _send_time_mutex.
void zq_sockets::updata_time_of_send_ok() {
    auto it = _msgSendTimeList.lower_bound(kFirstSeqno);
    if (it == _msgSendTimeList.end()) {
        _oldest_id.store(MSG_HEARTBEAT);
        _oldest_time.store(0);
    } else {
        _oldest_id.store(it->second.id);
        _oldest_time.store(it->second.send_time);
        NETTRACE("###sqno= " + std::to_string(it->first));
    }
    NETTRACE("###updata_time_of_send_ok() end ");
}

std::size_t zq_sockets::send_time_count() {
    std::lock_guard<std::mutex> lock(_send_time_mutex);
    return _msgSendTimeList.size();
}

// ---------------------------------------------------------------- supervision

void zq_sockets::timer() {
    ++_live_workers;
    double next = _created_at + kFirstHeartbeat;
    while (!_is_stop.load()) {
        double now = engine::clock().now();
        if (now >= next) {
            send_heartbeats();
            while (next <= now) next += kHeartbeatPeriod;
            continue;
        }
        engine::clock().sleepFor(next - now);
    }
    NETLOG("##close timer \n");
    --_live_workers;
}

void zq_sockets::send_heartbeats() {
    for (auto& connection : socket_snapshot())
        if (connection->login_state() == 1) connection->do_write(connection->heartbeat_msg());
    ++_heartbeat_rounds;
}

void zq_sockets::timer_2() {
    ++_live_workers;
    while (!_is_stop.load()) {
        double deadline = engine::clock().now() + 1.0;
        while (!_is_stop.load() && engine::clock().now() < deadline)
            engine::clock().sleepFor(deadline - engine::clock().now());
        if (_is_stop.load()) break;
        supervise_once();
    }
    NETLOG("##close timer_2 \n");
    --_live_workers;
}

void zq_sockets::supervise_once() {
    // Account lookups: drop one finished lookup, ask on the connected ones.
    std::vector<std::shared_ptr<base_socket>> lookups;
    {
        std::lock_guard<std::mutex> lock(_socket_mutex);
        for (auto it = _account_sockets.begin(); it != _account_sockets.end(); ++it) {
            // A lookup whose connect failed never closes; it goes the same way.
            NetState state = (*it)->net_state();
            if (state == NET_STATE_CLOSED || state == NET_STATE_CONNECT_FAILED) {
                _account_sockets.erase(it);
                break;
            }
            if ((*it)->net_state() == NET_STATE_CONNECTED) lookups.push_back(*it);
        }
    }
    if (!lookups.empty()) {
        std::string account;
        {
            std::lock_guard<std::mutex> lock(_php_mutex);
            account = _gc_account;
        }
        // Escaped, so an odd id cannot change the request's shape.
        std::string text = "{\"googleplay\": " + Json::valueToQuotedString(account.c_str()) + "} ";
        message request;
        request.client_encode(text, MSG_GOOGLEPLAY_ACCOUNTS);
        request.set_seqno(kAccountLookupSeqno);
        for (auto& lookup : lookups) lookup->do_write(request);
    }

    std::shared_ptr<base_socket> supervised;
    int32_t supervisedId;
    {
        std::lock_guard<std::mutex> lock(_socket_mutex);
        supervisedId = _last_socket_id;
    }
    for (auto& connection : socket_snapshot()) {
        if (connection->net_state() == NET_STATE_CONNECTING && connection->add_connect_wait() >= kConnectLimitPasses)
            connection->close();
        if (connection->remove_when_closed() && connection->net_state() == NET_STATE_CLOSED) {
            del_socket(connection->id());
            continue;
        }
        if (connection->id() == supervisedId) supervised = connection;
    }

    int64_t now = wallSeconds();
    if (supervised) {
        if (_ui_state.load() == UI_STATE_KICK) {
            NETLOG("ui_state == UI_STATE_KICK \n");
        } else if (_isCloseAutoSend.load()) {
            NETLOG("isCloseAutoSend == true\n");
        } else {
            supervise_connection(*supervised, now);
        }
    }
    ++_supervisor_passes;
}

void zq_sockets::supervise_connection(base_socket& connection, int64_t now) {
    int64_t oldest = _oldest_time.load();
    NetState state = connection.net_state();
    if (oldest != 0 && now - oldest >= kWaitingSeconds) {
        NETLOG("##UI_STATE_WATTING## para= " + std::to_string(_oldest_id.load()));
        _ui_state.store(UI_STATE_WATTING);
    } else if (state == NET_STATE_CONNECTED && connection.login_state() == 1) {
        _ui_state.store(UI_STATE_NORMAL);
    }

    int32_t login = connection.login_state();
    if (login == 1) {
        message parked;
        if (!get_msg_of_send_error(parked)) return;
        NETLOG("base_send\t" + std::to_string(parked.get_id()) + "\t#11#body=" + maskCredentials(parked.body_text()) +
               "\n");
        if (parked.get_id() != MSG_HEARTBEAT) connection.do_write(parked);
        return;
    }
    if (state == NET_STATE_CONNECTED) {
        message relogin = connection.relogin_msg();
        if (MsgCatalogue::isLoginClass(relogin.get_id())) {
            int32_t next = login - 1;
            if (next <= -kReloginPeriod) next = 0;
            // A login reply may land meanwhile; it wins.
            if (!connection.exchange_login_state(login, next)) return;
            if (next == -1) {
                NETLOG("base_send\n");
                relogin.set_seqno(0);
                connection.do_write(relogin);
            }
            return;
        }
        message dropped;
        // Its send time goes too, or the waiting state would never end; and
        // its record, since nothing can answer it now.
        if (get_msg_of_send_error(dropped)) {
            del_msgSendTimeList(dropped.get_seqno());
            release_request(dropped.get_seqno());
        }
        return;
    }
    if (state == NET_STATE_CONNECT_FAILED || state == NET_STATE_CLOSED) {
        PhpRecord record = get_php_record();
        if (connect_php(record) == 1) {
            NETLOG("safe_restart_connect\n");
            safe_restart_connect(connection.shared_from_this());
        } else {
            _ui_state.store(UI_STATE_KICK);
            NETLOG("connect_php(phpRecord) erorr\n");
        }
    }
}

void zq_sockets::safe_restart_connect(const std::shared_ptr<base_socket>& connection) {
    std::lock_guard<std::mutex> lock(_restart_mutex);
    connection->reset_connect();
}

void zq_sockets::getGameCenterList(const std::string& account) {
    std::string ip, port;
    {
        std::lock_guard<std::mutex> lock(_php_mutex);
        _gc_account = account;
        ip = _gc_server_ip;
        port = _gc_server_port;
    }
    auto lookup = std::make_shared<base_socket>(*this, ip, port, _io);
    run_server();
    {
        std::lock_guard<std::mutex> lock(_socket_mutex);
        _account_sockets.push_back(lookup);
    }
    lookup->connect();
}

// ---------------------------------------------------------------- side channel

std::string zq_sockets::gate_url() {
    std::lock_guard<std::mutex> lock(_php_mutex);
    return _chosen_server.php_ip_port + _chosen_server.php_url_str;
}

void zq_sockets::queue_pseudo_reply(uint32_t id, uint32_t seqno, const std::string& body) {
    message reply;
    reply.client_encode(body, id);
    reply.set_seqno(seqno);
    add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
    NETLOG("##new php mes" + maskCredentials(body));
}

int32_t zq_sockets::connect_php(const std::string& gs_nick, const std::string& version, int32_t language,
                                const std::string& password) {
    TransportSettings settings = get_settings();
    std::string text;
    HttpSideChannel::base_php(gate_url(), text, settings.http);
    Json::Value result;
    if (HttpSideChannel::deal_php_str(gs_nick, version, password, text, result, settings.maintenance_bypass_word)) {
        std::lock_guard<std::mutex> lock(_php_mutex);
        if (result.isMember("ip") && result.isMember("port") &&
            JsonText::intMemberEquals(result, "noticetype", NOTICE_TYPE_CONNECT)) {
            _php_record.gs_nick = gs_nick;
            _php_record.version = version;
            _php_record.password = password;
            _php_record.ip = result["ip"].asString();
            _php_record.port = result["port"].asString();
            _php_record.language = language;
        }
        HttpSideChannel::read_text(result, "clientplisturl", _php_record.clientplisturl);
    } else {
        result = Json::Value(Json::objectValue);
        result["errno"] = static_cast<int>(R_NETWORK_ERROR);
    }
    queue_pseudo_reply(MSG_GATE_CONFIG, kGateSeqno, HttpSideChannel::compact(result));
    return 1;
}

int32_t zq_sockets::connect_php(const PhpRecord& record) {
    TransportSettings settings = get_settings();
    std::string text;
    HttpSideChannel::base_php(gate_url(), text, settings.http);
    Json::Value result;
    if (!HttpSideChannel::deal_php_str(record.gs_nick, record.version, record.password, text, result,
                                       settings.maintenance_bypass_word))
        return -2;
    {
        std::lock_guard<std::mutex> lock(_php_mutex);
        HttpSideChannel::read_text(result, "clientplisturl", _php_record.clientplisturl);
    }
    bool same = result.isMember("ip") && result.isMember("port") &&
                JsonText::intMemberEquals(result, "noticetype", NOTICE_TYPE_CONNECT) &&
                result["ip"].asString() == record.ip && result["port"].asString() == record.port;
    return same ? 1 : -2;
}

void zq_sockets::connect_server_info_php(int32_t language) {
    TransportSettings settings = get_settings();
    std::string text;
    HttpSideChannel::base_php(settings.server_list_host + kServerListPath, text, settings.http);
    Json::Value failure(Json::objectValue);
    failure["errno"] = static_cast<int>(R_NETWORK_ERROR);

    std::vector<ServerInfo> list;
    std::string gcIp, gcPort;
    {
        std::lock_guard<std::mutex> lock(_php_mutex);
        _server_list.clear();
        gcIp = _gc_server_ip;
        gcPort = _gc_server_port;
    }
    if (!HttpSideChannel::parse_server_list(text, language, list, gcIp, gcPort)) {
        queue_pseudo_reply(MSG_SERVER_LIST, kServerListSeqno, HttpSideChannel::compact(failure));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_php_mutex);
        _server_list = std::move(list);
        _gc_server_ip = gcIp;
        _gc_server_port = gcPort;
    }
    queue_pseudo_reply(MSG_SERVER_LIST, kServerListSeqno, text);
}

int32_t zq_sockets::set_server(int32_t server_id) {
    std::lock_guard<std::mutex> lock(_php_mutex);
    for (const ServerInfo& info : _server_list) {
        if (HttpSideChannel::leading_int(info.server_id) == server_id) {
            _chosen_server = info;
            return 1;
        }
    }
    return 0;
}

PhpRecord zq_sockets::get_php_record() {
    std::lock_guard<std::mutex> lock(_php_mutex);
    return _php_record;
}

ServerInfo zq_sockets::get_chosen_server() {
    std::lock_guard<std::mutex> lock(_php_mutex);
    return _chosen_server;
}

std::vector<ServerInfo> zq_sockets::get_server_list() {
    std::lock_guard<std::mutex> lock(_php_mutex);
    return _server_list;
}

std::string zq_sockets::get_gc_server_ip() {
    std::lock_guard<std::mutex> lock(_php_mutex);
    return _gc_server_ip;
}

std::string zq_sockets::get_gc_server_port() {
    std::lock_guard<std::mutex> lock(_php_mutex);
    return _gc_server_port;
}

void zq_sockets::set_settings(const TransportSettings& settings) {
    std::lock_guard<std::mutex> lock(_php_mutex);
    bool gateWasDefault = _chosen_server.php_ip_port == _settings.default_gate;
    _settings = settings;
    if (gateWasDefault) _chosen_server.php_ip_port = settings.default_gate;
}

TransportSettings zq_sockets::get_settings() {
    std::lock_guard<std::mutex> lock(_php_mutex);
    return _settings;
}
