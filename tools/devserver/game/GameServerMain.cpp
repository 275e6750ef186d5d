// The local game server with the start-up road's game logic: prints its
// ports, serves until SIGINT or SIGTERM.
//
//   devserver_game_server --fixture FILE --archive GamePlist.zip
//                         [--gate connect|maintenance|update|data] [--data-version V]
//                         [--client-version V] [--tcp-port N] [--http-port N]

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

int main(int argc, char** argv) {
    devserver::DevServer server;
    // Declared after the server it refers to, so it is destroyed first.
    devserver::GameLogic game(server);
    std::string fixture, archive, gate = "connect", dataVersion, clientVersion;
    long tcpPort = 0, httpPort = 0;
    // Arguments are taken in pairs, a flag and then its value, which is why the index moves by
    // two. When a flag is repeated, the last value counts.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--fixture") fixture = value;
        else if (flag == "--archive") archive = value;
        else if (flag == "--gate") gate = value;
        else if (flag == "--data-version") dataVersion = value;
        else if (flag == "--client-version") clientVersion = value;
        else if (flag == "--tcp-port") tcpPort = std::strtol(value, nullptr, 10);
        else if (flag == "--http-port") httpPort = std::strtol(value, nullptr, 10);
        else {
            std::fprintf(stderr, "devserver: unknown flag %s\n", flag.c_str());
            return 2;
        }
    }
    // Checked while the values are still long: after the cast to uint16_t below, 65536 would have
    // become 0 and passed as a free choice of port.
    if (tcpPort < 0 || tcpPort > 65535 || httpPort < 0 || httpPort > 65535) {
        std::fprintf(stderr, "devserver: bad port\n");
        return 2;
    }
    // The fixture is required in this program, while the archive is optional. Both are loaded
    // before the server listens, so a bad file ends with status 2 and no port opened.
    if (fixture.empty() || !game.loadFixture(fixture)) {
        std::fprintf(stderr, "devserver: cannot read fixture %s\n", fixture.c_str());
        return 2;
    }
    if (!archive.empty() && !game.loadArchive(archive)) {
        std::fprintf(stderr, "devserver: cannot read archive %s\n", archive.c_str());
        return 2;
    }
    if (!clientVersion.empty()) game.setClientVersion(clientVersion);

    // The signals are blocked before start() because new threads inherit the mask. Were they
    // blocked later, a thread already running could take SIGINT with its default action and end
    // the process before sigwait() sees it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    if (!server.start(static_cast<uint16_t>(tcpPort), static_cast<uint16_t>(httpPort))) {
        std::fprintf(stderr, "devserver: cannot listen\n");
        return 1;
    }
    game.install();
    // The data version is used for the "data" gate alone. A word other than the three named here
    // gives Connect.
    if (gate == "maintenance") game.setGateMode(devserver::GateMode::Maintenance);
    else if (gate == "update") game.setGateMode(devserver::GateMode::AppUpdate);
    else if (gate == "data") game.setGateMode(devserver::GateMode::DataUpdate, dataVersion);
    else game.setGateMode(devserver::GateMode::Connect);
    std::printf("devserver tcp=%u http=%u\n", server.tcp_port(), server.http_port());
    // Into a pipe stdout is fully buffered, so without the flush a script waiting for the port
    // line would wait until the server exits.
    std::fflush(stdout);
    int received = 0;
    // The main thread sleeps here until one of the two blocked signals arrives, then stops the
    // server in the ordinary flow of the program, not inside a signal handler.
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
