#pragma once
// The process-wide connection manager: the game connections, the four
// message stores, sequence numbers, the heartbeat and supervisor threads, and
// the HTTP side channel state. The game reaches it only through NetManager.
//
// Lifetime: singleton() creates one instance on first use that lives until
// process exit. Tests construct their own instances (or replace the
// singleton with set_singleton); the destructor stops and joins the three
// worker threads and drains the event loop.

#include <json/json.h>

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Network/HttpSideChannel.h"
#include "Network/NetEnums.h"
#include "Network/PhpRecord.h"
#include "Network/ServerInfo.h"
#include "Network/base_socket.h"
#include "Network/message.h"

struct TransportSettings {
    // host[:port] of the server-list file (no scheme).
    std::string server_list_host = "127.0.0.1:8080";
    // php_ip_port of the built-in chosen server.
    std::string default_gate = "127.0.0.1:8080";
    // A local maintenance password equal to this passes maintenance. Empty
    // disables the bypass.
    std::string maintenance_bypass_word;
    HttpSettings http;
    // Heartbeat and supervisor threads; off only for store-level tests.
    bool start_threads = true;
};

class zq_sockets {
public:
    static constexpr uint32_t kFirstSeqno = 100;
    static constexpr uint32_t kGateSeqno = 2;
    static constexpr uint32_t kServerListSeqno = 4;
    static constexpr uint32_t kAccountLookupSeqno = 5;
    static constexpr std::size_t kMaxSendOk = 100;
    // Request records kept for tying replies; the oldest goes first.
    static constexpr std::size_t kMaxRequestRecords = 1000;
    static constexpr const char* kServerListPath = "/velquin/all_server_sea_list/server_info_list.json";

    explicit zq_sockets(TransportSettings settings = {});
    ~zq_sockets();
    zq_sockets(const zq_sockets&) = delete;
    zq_sockets& operator=(const zq_sockets&) = delete;

    // The process instance, created on first use with default settings.
    static zq_sockets& singleton();
    // The process instance, or null before the first singleton() (or after a
    // test removed it); makes none.
    static zq_sockets* existing();
    // Tests: destroys the current process instance (joining its threads) and
    // installs next; a null next makes singleton() create a fresh one.
    static void set_singleton(std::unique_ptr<zq_sockets> next);

    // Stops the worker threads and closes every connection; idempotent. The
    // destructor calls it.
    void shutdown();

    // --- game-facing operations (main thread) ---
    int32_t create_connect(const std::string& ip, const std::string& port);
    void close_scoket(int32_t id);
    // 1 when written or parked; 0 for an unknown connection or a frame over
    // the size limit (nothing recorded then). The request is stamped with its
    // sequence number and recorded under it; owned: only a poll holding that
    // number as its ticket takes the reply.
    int32_t send(int32_t id, message& msg, bool owned = false);
    // Replies are tied to their requests by the sequence number the server
    // echoes. A poll with a ticket (an owned request's number) sees that
    // request's reply; a poll by id alone (ticket 0) sees the reply to the
    // newest unowned request of the id. A number once stamped on a
    // connection is waited for only while its request is in flight: a reply
    // naming one that is answered already, released, superseded by a newer
    // unowned request of its id, pushed out by the record cap or lost is
    // dropped (logged), on arrival or as soon as it becomes stale. Messages
    // numbered below 100 (pushes, pseudo replies), replies naming a number
    // the connection never stamped and replies naming another id's request
    // go to any poll of the id, as they always did. A frame made locally
    // (socket id 0) counts as read on the newest connection.
    bool new_msg(uint32_t id, uint32_t ticket = 0);
    bool get_msg_of_receive(uint32_t id, message& out, uint32_t ticket = 0);
    // The request is no longer waited for (its owner gave it up, or it can
    // no longer be answered): its record goes, and its reply, queued or
    // still to come, is dropped. Unknown numbers are ignored.
    void release_request(uint32_t seqno);
    // The number of the newest request of that id whose reply would still be
    // taken; 0 when none. What a stand-in server echoes when it answers
    // "the" request of an id.
    uint32_t newest_awaited(uint32_t id);
    // Takes the most recently queued push (sequence number 0) with that id;
    // replies of the same id stay queued in their order.
    bool get_push_of_receive(uint32_t id, message& out);
    void add_msg_of_receive(message& msg, MsgResult result);
    void clear_all();

    // --- read by the facade and the scene manager ---
    UIState get_ui_state() const { return _ui_state.load(); }
    bool get_isCloseAutoSend() const { return _isCloseAutoSend.load(); }
    int64_t get_oldest_time() const { return _oldest_time.load(); }
    uint32_t get_oldest_id() const { return _oldest_id.load(); }
    // A reset is due while a request is unanswered or a reply is queued.
    bool is_reset_due();
    // net_state / login_state of a connection, 0 when there is none.
    int32_t get_net_state(int32_t id);
    int32_t get_login_state(int32_t id);
    std::shared_ptr<base_socket> find_socket(int32_t id);

    // --- stores (connections and supervision) ---
    void add_msg_of_send_error(const message& msg);
    bool get_msg_of_send_error(message& out);
    bool get_msg_of_send_error();
    // writer tags the record so a close moves only its own requests.
    void add_msg_of_send_ok(const message& msg, const base_socket* writer = nullptr);
    bool get_msg_of_send_ok(uint32_t seqno, message& out);
    bool get_msg_of_send_ok(message& out);
    // Takes the records written by writer out of the unanswered store. Game
    // requests (sequence number 100 or more) go to the resend store unless
    // discard is set; heartbeats, login replays and lookups are dropped,
    // since the supervisor makes them again.
    void move_send_ok_to_send_error(const base_socket* writer, bool discard = false);
    void add_msgSendTimeList(uint32_t seqno, uint32_t id);
    void del_msgSendTimeList(uint32_t seqno);
    void updata_time_of_send_ok();
    void clear_msg_of_receive();
    void clear_msg_of_send_ok();
    void clear_msg_of_send_error();
    void clear_msgSendTimeList();
    void del_socket(int32_t id);
    void run_server();
    void close_all_scoket();
    void close_server();
    void set_ui_state(UIState state) { _ui_state.store(state); }

    std::size_t receive_count();
    std::size_t send_ok_count();
    std::size_t send_error_count();
    std::size_t send_time_count();
    // Requests whose replies are still waited for.
    std::size_t request_record_count();
    std::size_t socket_count();
    std::size_t account_socket_count();
    uint32_t peek_next_seqno() const { return _next_seqno.load(); }

    // --- supervision ---
    void safe_restart_connect(const std::shared_ptr<base_socket>& connection);
    void getGameCenterList(const std::string& account);
    // One supervisor pass (the thread runs one per second).
    void supervise_once();
    // Heartbeat on every logged-in connection.
    void send_heartbeats();
    // Completed supervisor passes and heartbeat rounds, for tests that drive
    // the manual clock.
    uint64_t supervisor_passes() const { return _supervisor_passes.load(); }
    uint64_t heartbeat_rounds() const { return _heartbeat_rounds.load(); }

    // --- HTTP side channel ---
    int32_t connect_php(const std::string& gs_nick, const std::string& version, int32_t language,
                        const std::string& password);
    int32_t connect_php(const PhpRecord& record);
    void connect_server_info_php(int32_t language);
    int32_t set_server(int32_t server_id);
    PhpRecord get_php_record();
    ServerInfo get_chosen_server();
    std::vector<ServerInfo> get_server_list();
    std::string get_gc_server_ip();
    std::string get_gc_server_port();
    void set_settings(const TransportSettings& settings);
    TransportSettings get_settings();

    boost::asio::io_context& io() { return _io; }

private:
    struct SentRecord {
        message msg;
        const base_socket* writer = nullptr;
    };
    struct MsgInfo {
        uint32_t id = 0;
        int64_t send_time = 0;
    };
    struct NewMsgCheck {
        uint64_t updataTime = 0;
        bool found = false;
    };
    struct RequestRecord {
        uint32_t id = 0;
        bool owned = false;
    };
    // The numbers stamped on one connection lie in [first, end); numbers
    // only grow, so the range and the records tell every stamped number
    // apart from one never stamped.
    struct StampedRange {
        uint32_t first = 0;
        uint32_t end = 0;
    };
    enum class ReplyFit { Other, Deliver, Reserved, Stale };

    void timer();
    void timer_2();
    void supervise_connection(base_socket& connection, int64_t now);
    std::vector<std::shared_ptr<base_socket>> socket_snapshot();
    std::string gate_url();
    // The five below: caller holds _receive_mutex.
    ReplyFit fit_of(const message& msg, uint32_t id, uint32_t ticket) const;
    bool was_stamped(const message& msg) const;
    void record_request(int32_t connection, uint32_t seqno, uint32_t id, bool owned);
    // Erases the record, if any, and drops what its reply became.
    void forget_request(uint32_t seqno);
    // Drops the queued replies, of that id or under that number, that are
    // no one's any more.
    void drop_stale_replies(uint32_t id, uint32_t seqno);
    void queue_pseudo_reply(uint32_t id, uint32_t seqno, const std::string& body);

    TransportSettings _settings;  // guarded by _php_mutex

    boost::asio::io_context _io;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> _work;
    std::thread _io_thread;
    std::thread _heartbeat_thread;
    std::thread _supervisor_thread;
    std::mutex _thread_mutex;  // starting and joining the I/O thread
    bool _io_running = false;
    bool _shut_down = false;

    std::mutex _socket_mutex;  // sockets, account_sockets, last_socket_id
    std::map<int32_t, std::shared_ptr<base_socket>> _sockets;
    std::vector<std::shared_ptr<base_socket>> _account_sockets;
    int32_t _last_socket_id = 0;

    std::mutex _receive_mutex;
    std::deque<message> _msg_of_receive;
    uint64_t _updataTime = 0;
    // Guarded by _receive_mutex: the requests in flight (at most
    // kMaxRequestRecords), the newest unowned request of each id, and the
    // numbers stamped on each connection of the table.
    std::map<uint32_t, RequestRecord> _requests;
    std::map<uint32_t, uint32_t> _newest_unowned;
    std::map<int32_t, StampedRange> _stamped;

    std::mutex _send_ok_mutex;
    std::map<uint32_t, SentRecord> _msg_of_send_ok;

    std::mutex _send_error_mutex;
    std::deque<message> _msg_of_send_error;

    std::mutex _send_time_mutex;
    std::map<uint32_t, MsgInfo> _msgSendTimeList;
    std::atomic<uint32_t> _oldest_id{1001};
    std::atomic<int64_t> _oldest_time{0};

    std::mutex _new_msg_mutex;
    std::map<uint32_t, NewMsgCheck> _new_msg_cache;

    std::mutex _restart_mutex;

    std::atomic<uint32_t> _next_seqno{kFirstSeqno};
    std::atomic<UIState> _ui_state{UI_STATE_NORMAL};
    std::atomic<bool> _isCloseAutoSend{false};
    std::atomic<int32_t> _is_stop{0};
    std::atomic<uint64_t> _supervisor_passes{0};
    std::atomic<uint64_t> _heartbeat_rounds{0};
    std::atomic<int> _live_workers{0};
    double _created_at = 0;

    std::mutex _php_mutex;  // side-channel state below and _settings
    PhpRecord _php_record;
    ServerInfo _chosen_server;
    std::vector<ServerInfo> _server_list;
    std::string _gc_server_ip;
    std::string _gc_server_port;
    std::string _gc_account;
};
