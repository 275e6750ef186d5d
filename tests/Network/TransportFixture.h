#pragma once
// A connection manager on the manual clock next to a devserver on loopback.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Network/MsgCatalogue.h"
#include "Network/zq_sockets.h"
#include "engine/base/Clock.h"
#include "tools/devserver/DevServer.h"

class Loopback {
public:
    explicit Loopback(bool threads = false) : scoped(clock) {
        EXPECT_TRUE(server.start());
        settings.server_list_host = server.http_host();
        settings.default_gate = server.http_host();
        settings.start_threads = threads;
        settings.http.connect_timeout_s = 2;
        settings.http.total_timeout_s = 5;
        net = std::make_unique<zq_sockets>(settings);
        if (threads) {
            EXPECT_TRUE(clock.waitForSleepers(2));
        }
    }
    ~Loopback() {
        net.reset();
        server.stop();
    }

    std::string port() const { return std::to_string(server.tcp_port()); }

    int32_t connect() {
        int accepted = server.accepted_sessions();
        id = net->create_connect("127.0.0.1", port());
        EXPECT_TRUE(waitState(NET_STATE_CONNECTED));
        // The client sees the connect before the server's accept has run;
        // frames sent to "all sessions" need the session to exist.
        EXPECT_TRUE(devserver::DevServer::wait_until([&] { return server.accepted_sessions() > accepted; }));
        return id;
    }
    bool waitState(NetState state) {
        return devserver::DevServer::wait_until([&] { return net->get_net_state(id) == state; });
    }
    bool waitQueued(uint32_t msgId) {
        return devserver::DevServer::wait_until([&] { return net->new_msg(msgId); });
    }
    int32_t send(uint32_t msgId, const std::string& text = "") {
        message m;
        m.client_encode(text, msgId);
        return net->send(id, m);
    }
    // Sends a request whose reply only a poll with its number takes; that
    // number, 0 when nothing was sent.
    uint32_t request(uint32_t msgId, const std::string& text = "") {
        message m;
        m.client_encode(text, msgId);
        return net->send(id, m, true) == 1 ? m.get_seqno() : 0;
    }
    // Logs in with an ordinary login request and takes its reply.
    void login() {
        send(MSG_LOGIN, R"({"pwd":"secret","uid":"u1"})");
        ASSERT_TRUE(waitQueued(MSG_LOGIN));
        message reply;
        ASSERT_TRUE(net->get_msg_of_receive(MSG_LOGIN, reply));
        ASSERT_EQ(net->get_login_state(id), 1);
    }
    // The gate names this server's address for version "1.0.0".
    void serveGate(const std::string& gatePort) {
        server.put_file(
            "/velquin/config/gate_server_config.json",
            R"({"list":[{"gs_name":"sea","gs_ip":"127.0.0.1","gs_port":")" + gatePort +
                R"(","version":"1.0.0","check_version":"0.9.0","client_plist_url":"http://x/GamePlist.zip","is_maintenance":"0"}]})");
    }
    // Start-up gate query that saves the record the supervisor re-checks.
    void askGate() {
        serveGate(port());
        net->connect_php("sea", "1.0.0", 1, "");
        message gate;
        ASSERT_TRUE(net->get_msg_of_receive(MSG_GATE_CONFIG, gate));
        ASSERT_EQ(net->get_php_record().port, port());
    }
    // One supervisor pass one second later (threads off).
    void pass(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1);
            net->supervise_once();
        }
    }

    engine::ManualClock clock{1000.0, 1.7e9};
    engine::ScopedClock scoped;
    devserver::DevServer server;
    TransportSettings settings;
    std::unique_ptr<zq_sockets> net;
    int32_t id = 0;
};
