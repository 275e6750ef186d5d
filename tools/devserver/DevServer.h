#pragma once
// The local game server: the framed TCP protocol and a small HTTP file
// server on 127.0.0.1, scripted per message id, recording what it received
// and misbehaving on demand. Runs its own thread; handlers run on it.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tools/devserver/DevSession.h"

namespace devserver {

struct DevReply {
    bool answer = true;  // false: no reply frame
    nlohmann::json body = nlohmann::json::object();
    // Sent after the reply, sequence number 0.
    std::vector<std::pair<uint32_t, nlohmann::json>> pushes;
};

using DevHandler = std::function<DevReply(const nlohmann::json& request, DevSession& session)>;

enum class Misbehaviour {
    CloseBeforeReply,    // read the request, close without answering
    NeverAnswer,         // read the request, keep the connection, stay silent
    HalfFrameThenClose,  // send half of the reply frame, then close
    ResetConnection,     // abort the connection (RST) instead of answering
    StallLogin,          // hold the reply until release_stalled()
};

struct DevReceived {
    int session = 0;
    uint32_t id = 0;
    uint32_t seqno = 0;
    std::string text;  // body up to its NUL
    bool crc_ok = false;
};

class DevServer {
public:
    DevServer();
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Listens on 127.0.0.1; port 0 picks free ports.
    bool start(uint16_t tcp_port = 0, uint16_t http_port = 0);
    void stop();
    // Drops every connection and listens again on the same ports.
    bool restart();
    uint16_t tcp_port() const { return _tcp_port; }
    uint16_t http_port() const { return _http_port; }
    // "127.0.0.1:<http port>", the host part of the client's HTTP settings.
    std::string http_host() const;

    // Scripted replies; without a handler a request gets an empty object.
    void on(uint32_t msg_id, DevHandler handler);
    // The next `times` requests with this id misbehave.
    void misbehave(uint32_t msg_id, Misbehaviour how, int times = 1);
    // Connections are accepted but never read or answered.
    void set_silent(bool silent);
    // Sends the replies held by StallLogin.
    void release_stalled();

    // To every open session.
    void push_all(uint32_t msg_id, const nlohmann::json& body);
    void send_raw_all(const std::string& bytes);
    void close_all_sessions();
    int open_sessions() const;
    int accepted_sessions() const;

    std::vector<DevReceived> received() const;
    std::size_t count(uint32_t msg_id) const;
    void clear_received();
    // Polls pred in real time until true or the limit passes.
    static bool wait_until(const std::function<bool()>& pred, double seconds = 5.0);

    // HTTP: in-memory files first, then the root folder. Paths start with '/'.
    void set_http_root(const std::string& folder);
    void put_file(const std::string& path, std::string content, int status = 200);
    std::size_t http_requests(const std::string& path) const;

    // Player data for game-logic handlers (server thread only once started).
    bool load_player_fixture(const std::string& file);
    nlohmann::json& player() { return _player; }

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
    uint16_t _tcp_port = 0;
    uint16_t _http_port = 0;
    nlohmann::json _player = nlohmann::json::object();
};

}  // namespace devserver
