// One request to the local game server on loopback and its reply taken from
// the receive queue, on a logged-in connection; beside it the floor, a
// blocking echo of a frame of the same size over a loopback socket.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "Network/MsgCatalogue.h"
#include "Network/zq_sockets.h"
#include "engine/base/Log.h"
#include "tools/devserver/DevServer.h"

namespace {

// Polls like a screen would, but gives up after a few seconds.
bool takeReply(zq_sockets& net, uint32_t id, message& out) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The queue is tried before the clock, so a reply that is already waiting is taken even when
    // the limit has passed.
    while (!net.get_msg_of_receive(id, out)) {
        if (std::chrono::steady_clock::now() > limit) return false;
        // Yielding keeps the wait short; a sleep would add its own length to every round trip
        // measured.
        std::this_thread::yield();
    }
    return true;
}

// Argument 0: the log at its default level (the transport's lines are
// dropped); 1: a sink that keeps, and so builds, every line.
void BM_LoopbackRoundTrip(benchmark::State& state) {
    const bool keepEveryLine = state.range(0) != 0;
    // The sink is shared by the whole program, so one set by an earlier run is cleared before this
    // run picks its own.
    engine::setLogSink({});
    if (keepEveryLine) engine::setLogSink([](const engine::LogLine&) {});
    // Declared before the client, so that on the early returns below the client is destroyed first
    // and the server after it.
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
    // The connection is waited for here, which keeps the connect out of the timed loop.
    if (!devserver::DevServer::wait_until([&] { return net->get_net_state(id) == NET_STATE_CONNECTED; })) {
        state.SkipWithError("no connection");
        return;
    }
    message login;
    login.client_encode(R"({"uid":"bench"})", MSG_LOGIN);
    net->send(id, login);
    message reply;
    // The login reply has to leave the queue and the state has to read 1 before timing starts, so
    // the loop sees a logged-in connection only.
    if (!takeReply(*net, MSG_LOGIN, reply) || net->get_login_state(id) != 1) {
        state.SkipWithError("no login");
        return;
    }
    message request;
    // One request is in flight at a time, so the figure is the latency of a single exchange, with
    // the encoding included, and not a throughput.
    for (auto _ : state) {
        request.client_encode(R"({"lang":1})", MSG_PLAYER_STATUS);
        net->send(id, request);
        if (!takeReply(*net, MSG_PLAYER_STATUS, reply)) {
            state.SkipWithError("no reply within 5 s");
            break;
        }
    }
    // The client goes first, so it never sees its server disappear.
    net.reset();
    server.stop();
}
BENCHMARK(BM_LoopbackRoundTrip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A stream socket may move fewer bytes than asked, so this repeats until the whole frame is
// through: a 60-byte frame that arrives as 40 and then 20 takes `done` from 0 to 40 to 60. A
// result of 0 from read means the peer has closed, and ends the transfer like an error.
bool moveAll(int fd, char* data, std::size_t size, bool reading) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = reading ? ::read(fd, data + done, size - done) : ::write(fd, data + done, size - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Turns off Nagle's algorithm, which could hold a small frame back until earlier data is
// acknowledged.
void noDelay(int fd) {
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// A thread answering every frame of `size` bytes with the same bytes, on
// blocking loopback sockets.
void BM_LoopbackEchoFloor(benchmark::State& state) {
    message request;
    request.client_encode(R"({"lang":1})", MSG_PLAYER_STATUS);
    // The frame comes from the real encoder and the same request as the round trip, so both
    // benchmarks send the same number of bytes.
    std::string frame = request.wire_bytes();
    const std::size_t size = frame.size();

    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one; getsockname then writes it into `address`,
    // which the client below connects to.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 1) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        state.SkipWithError("no listening socket");
        if (listener >= 0) ::close(listener);
        return;
    }
    std::thread echo([listener, size] {
        int peer = ::accept(listener, nullptr, nullptr);
        if (peer < 0) return;
        noDelay(peer);
        std::string buffer(size, '\0');
        // The write runs only after a full frame has been read. The loop ends when the client
        // closes and the read returns 0.
        while (moveAll(peer, buffer.data(), size, true) && moveAll(peer, buffer.data(), size, false)) {
        }
        ::close(peer);
    });
    int client = ::socket(AF_INET, SOCK_STREAM, 0);
    if (client < 0 || ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        state.SkipWithError("no connection");
    } else {
        noDelay(client);
        std::string answer(size, '\0');
        for (auto _ : state) {
            if (!moveAll(client, frame.data(), size, false) || !moveAll(client, answer.data(), size, true)) {
                state.SkipWithError("echo failed");
                break;
            }
        }
    }
    // The order lets the thread finish before it is joined: closing the client ends its read, and
    // shutting the listener down wakes, on Linux, an accept that never got a client. The listener
    // is closed after the join, when the thread can no longer be using it.
    if (client >= 0) ::close(client);
    ::shutdown(listener, SHUT_RDWR);
    echo.join();
    ::close(listener);
    state.counters["frame_bytes"] = static_cast<double>(size);
}
// Half of the work is on the echo thread and the rest is mostly waiting, so wall time is the
// figure that counts.
BENCHMARK(BM_LoopbackEchoFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
