#include "Network/base_socket.h"

#include <json/json.h>

#include <algorithm>
#include <array>
#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <memory>

#include "Network/JsonText.h"
#include "Network/MsgCatalogue.h"
#include "Network/NetCodec.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "engine/base/Clock.h"

namespace {

using boost::asio::ip::tcp;

}  // namespace

base_socket::base_socket(zq_sockets& owner, std::string ip, std::string port, boost::asio::io_context& io)
    : _owner(owner), _io(io), _socket(io), _ip(std::move(ip)), _port(std::move(port)) {
    _heartbeat_msg.client_encode("", MSG_HEARTBEAT);
}

void base_socket::change_net_state(NetState state) {
    _net_state.store(state);
    _connect_wait.store(0);
    NETTRACE("now_state =" + std::to_string(state));
}

void base_socket::connect() {
    uint64_t generation;
    std::deque<std::shared_ptr<message>> left;
    {
        // One step under the queue lock: a write queued before it belongs to
        // the old connection, one queued after it waits for the new one.
        std::lock_guard<std::mutex> lock(_send_queue_mutex);
        left = take_send_queue();
        generation = ++_generation;
        change_net_state(NET_STATE_CONNECTING);
    }
    park_unwritten(left, remove_when_closed());
    tcp::resolver resolver(_io);
    boost::system::error_code error;
    auto endpoints = resolver.resolve(_ip, _port, tcp::resolver::numeric_service, error);
    if (error) {
        NETTRACE("resolve failed: " + error.message());
        change_net_state(NET_STATE_CONNECT_FAILED);
        return;
    }
    auto self = shared_from_this();
    boost::asio::post(_io, [self, generation, endpoints] {
        if (generation != self->_generation.load()) return;
        boost::system::error_code ignored;
        self->_socket.close(ignored);
        boost::asio::async_connect(self->_socket, endpoints,
                                   [self, generation](const boost::system::error_code& ec, const tcp::endpoint&) {
                                       self->handle_connect(generation, ec);
                                   });
    });
}

void base_socket::handle_connect(uint64_t generation, const boost::system::error_code& error) {
    // A close while connecting owns the state from then on.
    if (generation != _generation.load() || net_state() != NET_STATE_CONNECTING) return;
    if (error) {
        std::deque<std::shared_ptr<message>> left;
        {
            std::lock_guard<std::mutex> lock(_send_queue_mutex);
            left = take_send_queue();
            change_net_state(NET_STATE_CONNECT_FAILED);
        }
        park_unwritten(left, remove_when_closed());
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_send_queue_mutex);
        change_net_state(NET_STATE_CONNECTED);
        _writing = false;
    }
    NETLOG("connect succ then read first data\n");
    _read_msg.clear_frame();
    start_read_header();
    // Writes queued while connecting start here.
    pump_send_queue();
}

void base_socket::start_read_header() {
    auto self = shared_from_this();
    uint64_t generation = _generation.load();
    boost::asio::async_read(_socket, boost::asio::buffer(_read_msg.header()),
                            [self, generation](const boost::system::error_code& ec, std::size_t) {
                                self->handle_read_header(generation, ec);
                            });
}

void base_socket::handle_read_header(uint64_t generation, const boost::system::error_code& error) {
    if (generation != _generation.load()) return;
    if (error || _read_msg.get_length() > message::kMaxBodyLength) {
        do_close();
        return;
    }
    NETTRACE("##read first data ##");
    _read_msg.body().assign(_read_msg.get_length(), '\0');
    auto self = shared_from_this();
    boost::asio::async_read(_socket, boost::asio::buffer(_read_msg.body()),
                            [self, generation](const boost::system::error_code& ec, std::size_t) {
                                self->handle_read_body(generation, ec);
                            });
}

void base_socket::handle_read_body(uint64_t generation, const boost::system::error_code& error) {
    if (generation != _generation.load()) return;
    NETTRACE("## read body ##");
    if (error || !_read_msg.decode_msg(_read_msg.get_id())) {
        do_close();
        return;
    }
    message received = _read_msg;
    uint32_t id = received.get_id();
    add_msg(received, MSG_RESULT_RECEIVED);
    if (id == MSG_GAMECENTER_ACCOUNTS || id == MSG_GOOGLEPLAY_ACCOUNTS) {
        do_close();
        return;
    }
    _read_msg.clear_frame();
    start_read_header();
}

void base_socket::close() {
    uint64_t ticket;
    {
        std::lock_guard<std::mutex> lock(_state_mutex);
        ticket = ++_close_requested;
    }
    change_net_state(NET_STATE_CLOSING);
    auto self = shared_from_this();
    boost::asio::post(_io, [self, ticket] {
        self->do_close();
        {
            std::lock_guard<std::mutex> lock(self->_state_mutex);
            self->_close_done = std::max(self->_close_done, ticket);
        }
        self->_state_changed.notify_all();
    });
}

void base_socket::do_close() {
    if (net_state() == NET_STATE_CLOSED) return;
    boost::system::error_code ignored;
    _socket.close(ignored);
    _login_state.store(0);
    // A connection given up by close_scoket belongs to a finished session.
    bool discard = remove_when_closed();
    _owner.move_send_ok_to_send_error(this, discard);
    std::deque<std::shared_ptr<message>> left;
    {
        std::lock_guard<std::mutex> lock(_send_queue_mutex);
        left = take_send_queue();
        change_net_state(NET_STATE_CLOSED);
    }
    park_unwritten(left, discard);
}

std::deque<std::shared_ptr<message>> base_socket::take_send_queue() {
    std::deque<std::shared_ptr<message>> left;
    left.swap(_send_queue);
    _writing = false;
    return left;
}

void base_socket::park_unwritten(std::deque<std::shared_ptr<message>>& left, bool discard) {
    // Unwritten requests wait for the resend; heartbeats, lookups and login
    // replays are made again by the supervisor. A login request is never
    // resent, so nothing can answer it now.
    for (auto& pending : left) {
        if (pending->get_seqno() < zq_sockets::kFirstSeqno) continue;
        if (discard || MsgCatalogue::isLoginClass(pending->get_id())) {
            _owner.release_request(pending->get_seqno());
            continue;
        }
        pending->socket_id = id();
        _owner.add_msg_of_send_error(*pending);
    }
}

void base_socket::reset_connect() {
    const double deadline = engine::clock().now() + kCloseWaitSeconds;
    close();
    {
        // Connecting before the posted close has run lets it undo the new
        // connect, so wait for it; but a stalled I/O thread must not hold
        // the supervisor: past the bound the late close leaves the
        // connection closed, and a later pass restarts it.
        std::unique_lock<std::mutex> lock(_state_mutex);
        uint64_t ticket = _close_requested;
        while (_close_done < ticket) {
            if (engine::clock().now() >= deadline) {
                NETLOG("restart: the old connection is still closing after 2 s; connecting anyway\n");
                break;
            }
            // Short slices only to notice the clock, which may be a test's.
            _state_changed.wait_for(lock, std::chrono::milliseconds(10));
        }
    }
    connect();
}

void base_socket::do_write(const message& msg) {
    addSendMsg(msg);
    // Always posted: the I/O thread alone decides, against the connection's
    // state, whether the chain starts, is already running or must give up.
    auto self = shared_from_this();
    boost::asio::post(_io, [self] { self->pump_send_queue(); });
}

bool base_socket::addSendMsg(const message& msg) {
    std::lock_guard<std::mutex> lock(_send_queue_mutex);
    bool wasEmpty = _send_queue.empty();
    _send_queue.push_back(std::make_shared<message>(msg));
    return wasEmpty;
}

bool base_socket::getSendMsg(std::shared_ptr<message>& out) {
    std::lock_guard<std::mutex> lock(_send_queue_mutex);
    if (_send_queue.empty()) return false;
    out = _send_queue.front();
    return true;
}

bool base_socket::delSendMsg() {
    std::lock_guard<std::mutex> lock(_send_queue_mutex);
    if (!_send_queue.empty()) _send_queue.pop_front();
    return _send_queue.empty();
}

void base_socket::pump_send_queue() {
    std::shared_ptr<message> front;
    std::deque<std::shared_ptr<message>> left;
    uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(_send_queue_mutex);
        switch (net_state()) {
            case NET_STATE_CONNECTED:
                if (_writing || _send_queue.empty()) return;
                _writing = true;
                front = _send_queue.front();
                generation = _generation.load();
                break;
            case NET_STATE_CLOSED:
            case NET_STATE_CONNECT_FAILED:
                left = take_send_queue();
                break;
            default:
                // Connecting: the connect handler starts the chain. Closing:
                // the pending close parks the queue.
                return;
        }
    }
    if (!front) {
        park_unwritten(left, remove_when_closed());
        return;
    }
    NETLOG("---##开始发送消息##--para = " + std::to_string(front->get_id()) + "\n" +
           maskCredentials(front->body_text()) + "\n");
    // Written straight from the queued message, which the handler keeps
    // alive; nothing changes a queued message's header or body.
    auto [head, body] = front->wire_parts();
    std::array<boost::asio::const_buffer, 2> bytes = {boost::asio::buffer(head.data(), head.size()),
                                                      boost::asio::buffer(body.data(), body.size())};
    auto self = shared_from_this();
    boost::asio::async_write(_socket, bytes,
                             [self, generation, front](const boost::system::error_code& ec, std::size_t) {
                                 self->handle_write(generation, front, ec);
                             });
}

bool base_socket::finish_write(const std::shared_ptr<message>& written) {
    std::lock_guard<std::mutex> lock(_send_queue_mutex);
    if (!_writing || _send_queue.empty() || _send_queue.front() != written) return false;
    _send_queue.pop_front();
    _writing = false;
    return true;
}

void base_socket::handle_write(uint64_t generation, const std::shared_ptr<message>& written,
                               const boost::system::error_code& error) {
    // A completion of an earlier connection, or of a write whose message a
    // close already parked, must not touch the queue of the current one.
    if (generation != _generation.load() || !finish_write(written)) return;
    if (!error) {
        NETTRACE("##--continue send--##");
        _owner.add_msg_of_send_ok(*written, this);
        pump_send_queue();
        return;
    }
    message failed = *written;
    add_msg(failed, MSG_RESULT_SEND_ERROR);
    do_close();
}

message base_socket::relogin_msg() const {
    std::lock_guard<std::mutex> lock(_send_queue_mutex);
    return _relogin_msg;
}

void base_socket::set_relogin_msg(const message& msg) {
    std::lock_guard<std::mutex> lock(_send_queue_mutex);
    _relogin_msg = msg;
}

void base_socket::add_msg(message& msg, MsgResult result) {
    uint32_t id = msg.get_id();
    if (MsgCatalogue::isDroppedOnArrival(id)) return;
    msg.socket_id = this->id();
    bool loginClass = MsgCatalogue::isLoginClass(id);
    if (result == MSG_RESULT_SEND_ERROR) {
        if (loginClass) {
            // A login request is never resent, so nothing can answer it now.
            _login_state.store(0);
            _owner.release_request(msg.get_seqno());
        } else {
            _owner.add_msg_of_send_error(msg);
        }
        return;
    }
    std::string text = msg.body_text();
    NETLOG("##接收到消息###para = " + std::to_string(id) + "seqno:" + std::to_string(msg.get_seqno()) +
           "正文:" + maskCredentials(text) + "\n");
    // The connection counts as logged in before the reply is visible, so the
    // caller's next request is not parked.
    bool plainLogin = id == MSG_LOGIN || id == MSG_LOGIN_GAMECENTER || id == MSG_LOGIN_GOOGLEPLAY;
    bool boundLogin = id == MSG_THIRDPARTY_BIND_CHECK || id == MSG_THIRDPARTY_LOGIN;
    bool success = false;
    if (loginClass) {
        Json::Value body;
        success = JsonText::parse(text, body) && (body.isNull() || (body.isObject() && !body.isMember("errno")));
        // The start-up reads the same member of the same reply as a Variant:
        // both must agree on whether the account is bound.
        if (success && boundLogin) success = engine::lookup(NetManager::jsonToMap(body), "isbind").asInt() == 1;
        success = success && (plainLogin || boundLogin);
    }
    if (success) {
        _login_state.store(1);
        if (boundLogin) {
            message relogin;
            relogin.client_encode(text, MSG_LOGIN);
            set_relogin_msg(relogin);
        }
    }
    _owner.add_msg_of_receive(msg, MSG_RESULT_RECEIVED);
    _owner.del_msgSendTimeList(msg.get_seqno());
    // Only a login request can be replayed; a stray record must not replace
    // a working one.
    if (success && plainLogin && MsgCatalogue::isLoginClass(msg.answered_id)) {
        message relogin;
        relogin.client_encode(msg.answered_body, msg.answered_id);
        set_relogin_msg(relogin);
    }
}
