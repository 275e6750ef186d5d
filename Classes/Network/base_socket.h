#pragma once
// One TCP connection to the game server. Owned through shared pointers: the
// manager's table holds one, and every pending asynchronous operation holds
// another, so a connection lives until its last handler has run. All socket
// work runs on the manager's I/O thread; other threads only post to it.

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "Network/NetEnums.h"
#include "Network/message.h"

class zq_sockets;

class base_socket : public std::enable_shared_from_this<base_socket> {
public:
    static constexpr double kCloseWaitSeconds = 2.0;

    // The owner must outlive the connection and every handler of it.
    base_socket(zq_sockets& owner, std::string ip, std::string port, boost::asio::io_context& io);

    // Resolves at once (numeric port) and starts an asynchronous connect.
    // Whatever still waits in the send queue was meant for the previous
    // connection and goes the way of a failed write first.
    void connect();
    // NET_STATE_CLOSING, then do_close() on the I/O thread.
    void close();
    // Closes the socket and hands this connection's unanswered and unwritten
    // game requests to the resend store (drops them, records and all, once
    // remove_when_closed is set; unwritten login requests always). Runs on
    // the I/O thread.
    void do_close();
    // close(), wait until the I/O thread has run that close (at most
    // kCloseWaitSeconds of the engine clock, logged when the bound is hit),
    // connect() again. The I/O thread must be running.
    void reset_connect();
    void change_net_state(NetState state);

    // Queues a copy for writing (from any thread). It is written once the
    // connection is connected; queued on a closed connection it goes the way
    // of a failed write.
    void do_write(const message& msg);
    bool addSendMsg(const message& msg);
    bool getSendMsg(std::shared_ptr<message>& out);
    bool delSendMsg();

    // Hands over a frame that was read or could not be written.
    void add_msg(message& msg, MsgResult result);

    int32_t id() const { return _id.load(); }
    void set_id(int32_t id) { _id.store(id); }
    NetState net_state() const { return _net_state.load(); }
    int32_t login_state() const { return _login_state.load(); }
    void set_login_state(int32_t value) { _login_state.store(value); }
    // Atomic step of the re-login countdown: false when another thread changed
    // the value meanwhile.
    bool exchange_login_state(int32_t expected, int32_t next) {
        return _login_state.compare_exchange_strong(expected, next);
    }
    bool remove_when_closed() const { return _remove_when_closed.load(); }
    void set_remove_when_closed() { _remove_when_closed.store(true); }
    int32_t connect_wait() const { return _connect_wait.load(); }
    int32_t add_connect_wait() { return ++_connect_wait; }
    const std::string& ip() const { return _ip; }
    const std::string& port() const { return _port; }
    const message& heartbeat_msg() const { return _heartbeat_msg; }
    message relogin_msg() const;
    void set_relogin_msg(const message& msg);

private:
    // Starts the write of the front when connected and idle; parks the queue
    // when closed. I/O thread only.
    void pump_send_queue();
    void start_read_header();
    void handle_connect(uint64_t generation, const boost::system::error_code& error);
    void handle_read_header(uint64_t generation, const boost::system::error_code& error);
    void handle_read_body(uint64_t generation, const boost::system::error_code& error);
    void handle_write(uint64_t generation, const std::shared_ptr<message>& written,
                      const boost::system::error_code& error);
    // Ends the running write if `written` is it; false for a completion of
    // an earlier connection or of a write a close already took over.
    bool finish_write(const std::shared_ptr<message>& written);
    // Empties the send queue; caller holds _send_queue_mutex.
    std::deque<std::shared_ptr<message>> take_send_queue();
    // Moves what waited in the send queue after a break (or drops it).
    void park_unwritten(std::deque<std::shared_ptr<message>>& left, bool discard);

    zq_sockets& _owner;
    boost::asio::io_context& _io;
    boost::asio::ip::tcp::socket _socket;
    const std::string _ip;
    const std::string _port;

    std::atomic<int32_t> _id{0};
    std::atomic<NetState> _net_state{NET_STATE_CREATED};
    std::atomic<int32_t> _login_state{0};
    std::atomic<bool> _remove_when_closed{false};
    std::atomic<int32_t> _connect_wait{0};
    // Bumped by every connect(); handlers of an older attempt do nothing.
    std::atomic<uint64_t> _generation{0};

    message _heartbeat_msg;
    message _read_msg;  // I/O thread only

    mutable std::mutex _send_queue_mutex;  // send_queue, writing and relogin_msg
    std::deque<std::shared_ptr<message>> _send_queue;
    // The front is being written on the current connection.
    bool _writing = false;
    message _relogin_msg;

    std::mutex _state_mutex;  // the close tickets below
    std::condition_variable _state_changed;
    // Every close() takes a ticket; its posted do_close marks it done.
    uint64_t _close_requested = 0;
    uint64_t _close_done = 0;
};
