// The local game server as a program: prints its ports, serves until SIGINT
// or SIGTERM.

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/devserver/DevServer.h"

int main(int argc, char** argv) {
    devserver::DevServer server;
    uint16_t tcpPort = 0, httpPort = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--root") server.set_http_root(argv[i + 1]);
        else if (flag == "--fixture" && !server.load_player_fixture(argv[i + 1])) {
            std::fprintf(stderr, "devserver: cannot read fixture %s\n", argv[i + 1]);
            return 2;
        } else if (flag == "--tcp-port") tcpPort = static_cast<uint16_t>(std::stoi(argv[i + 1]));
        else if (flag == "--http-port") httpPort = static_cast<uint16_t>(std::stoi(argv[i + 1]));
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    if (!server.start(tcpPort, httpPort)) {
        std::fprintf(stderr, "devserver: cannot listen\n");
        return 1;
    }
    std::printf("devserver tcp=%u http=%u\n", server.tcp_port(), server.http_port());
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
