// One request to the local game server on loopback and its reply taken from
// the receive queue, on a logged-in connection.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "Network/MsgCatalogue.h"
#include "Network/zq_sockets.h"
#include "engine/base/Log.h"
#include "tools/devserver/DevServer.h"

namespace {

// Polls like a screen would, but gives up after a few seconds.
bool takeReply(zq_sockets& net, uint32_t id, message& out) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!net.get_msg_of_receive(id, out)) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

void BM_LoopbackRoundTrip(benchmark::State& state) {
    engine::setLogSink([](const engine::LogLine&) {});
    devserver::DevServer server;
    if (!server.start()) {
        state.SkipWithError("devserver did not start");
        return;
    }
    server.on(MSG_PLAYER_STATUS, [](const nlohmann::json&, devserver::DevSession&) {
        devserver::DevReply reply;
        reply.body = {{"gold", 120}, {"level", 7}, {"name", "bench"}};
        return reply;
    });
    TransportSettings settings;
    settings.start_threads = false;
    auto net = std::make_unique<zq_sockets>(settings);
    int32_t id = net->create_connect("127.0.0.1", std::to_string(server.tcp_port()));
    if (!devserver::DevServer::wait_until([&] { return net->get_net_state(id) == NET_STATE_CONNECTED; })) {
        state.SkipWithError("no connection");
        return;
    }
    message login;
    login.client_encode(R"({"uid":"bench"})", MSG_LOGIN);
    net->send(id, login);
    message reply;
    if (!takeReply(*net, MSG_LOGIN, reply) || net->get_login_state(id) != 1) {
        state.SkipWithError("no login");
        return;
    }
    message request;
    for (auto _ : state) {
        request.client_encode(R"({"lang":1})", MSG_PLAYER_STATUS);
        net->send(id, request);
        if (!takeReply(*net, MSG_PLAYER_STATUS, reply)) {
            state.SkipWithError("no reply within 5 s");
            break;
        }
    }
    net.reset();
    server.stop();
}
BENCHMARK(BM_LoopbackRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
