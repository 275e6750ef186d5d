// The local game server as a program: prints its ports, serves until SIGINT
// or SIGTERM. With a player fixture it runs the start-up road's game logic
// (see kUsage).

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

namespace {

constexpr const char* kUsage =
    "usage: devserver [--root DIR] [--tcp-port N] [--http-port N]\n"
    "                 [--fixture FILE [--archive GamePlist.zip] [--gate connect|maintenance|update|data]\n"
    "                  [--data-version V] [--client-version V] [--purchase-public-key PEM-FILE]]\n"
    "Serves on loopback (port 0: any free port), prints \"devserver tcp=N http=N\" and runs until\n"
    "SIGINT or SIGTERM.\n";

// Accepts a whole decimal number from 0 to 65535 and leaves port untouched otherwise. "80x" fails
// because end does not reach the terminator, an empty text because end never moves, and "70000" by
// its range.
bool parsePort(const char* text, uint16_t& port) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old value would
    // otherwise look like a failure.
    errno = 0;
    long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

// For mistakes in the command line itself: it prints the reason with the usage and returns the
// exit status 2. Files that cannot be read also end with 2, but without the usage text.
int refuse(const std::string& why) {
    std::fprintf(stderr, "devserver: %s\n%s", why.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // A pass of its own, before anything is loaded, so help is given even when another argument is
    // wrong or lacks its value.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("%s", kUsage);
            return 0;
        }
    }
    devserver::DevServer server;
    devserver::GameLogic game(server);
    bool withGame = false;
    std::string gate = "connect", dataVersion, purchaseKey;
    uint16_t tcpPort = 0, httpPort = 0;
    // Each option takes one value, hence the step of two. Options act in the order given, so files
    // are loaded as they are met, while the ports, gate, data version and purchase key are only
    // noted for later.
    for (int i = 1; i < argc; i += 2) {
        std::string flag = argv[i];
        static const char* const kFlags[] = {"--root",           "--fixture",      "--archive",
                                             "--gate",           "--data-version", "--purchase-public-key",
                                             "--client-version", "--tcp-port",     "--http-port"};
        // The name is tested before the value, so a misspelt last option is reported as unknown
        // and not as lacking a value. An option added to the chain below must be listed here as
        // well.
        bool known = false;
        for (const char* name : kFlags) known = known || flag == name;
        if (!known) return refuse("unknown option " + flag);
        if (i + 1 >= argc) return refuse(flag + " needs a value");
        if (flag == "--root")
            server.set_http_root(argv[i + 1]);
        else if (flag == "--fixture") {
            // The server and the game logic each load the same file, and both must succeed.
            if (!server.load_player_fixture(argv[i + 1]) || !game.loadFixture(argv[i + 1])) {
                std::fprintf(stderr, "devserver: cannot read fixture %s\n", argv[i + 1]);
                return 2;
            }
            withGame = true;
        } else if (flag == "--archive" && !game.loadArchive(argv[i + 1])) {
            // Reached only when loading failed. After a good load the condition above is false and
            // the remaining comparisons run, but none of them matches "--archive".
            std::fprintf(stderr, "devserver: cannot read archive %s\n", argv[i + 1]);
            return 2;
        } else if (flag == "--gate")
            gate = argv[i + 1];
        else if (flag == "--data-version")
            dataVersion = argv[i + 1];
        else if (flag == "--purchase-public-key")
            purchaseKey = argv[i + 1];
        else if (flag == "--client-version")
            game.setClientVersion(argv[i + 1]);
        else if (flag == "--tcp-port" || flag == "--http-port") {
            uint16_t& port = flag == "--tcp-port" ? tcpPort : httpPort;
            if (!parsePort(argv[i + 1], port)) {
                std::fprintf(stderr, "devserver: bad port %s\n", argv[i + 1]);
                return 2;
            }
        }
    }
    // Loaded after the loop, so of several key options only the last file is opened. The key does
    // not depend on a fixture being given.
    if (!purchaseKey.empty() && !game.setPurchasePublicKeyFile(purchaseKey)) {
        std::fprintf(stderr, "devserver: no public key in %s\n", purchaseKey.c_str());
        return 2;
    }
    // Blocked before start() so that threads created there inherit the mask and the signals stay
    // pending for sigwait() below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    if (!server.start(tcpPort, httpPort)) {
        std::fprintf(stderr, "devserver: cannot listen\n");
        return 1;
    }
    // Without a fixture the game logic is not installed, and the gate and data version have no
    // effect. "connect" or an unlisted word makes no call, so the mode stays as GameLogic has it.
    if (withGame) {
        game.install();
        if (gate == "maintenance")
            game.setGateMode(devserver::GateMode::Maintenance);
        else if (gate == "update")
            game.setGateMode(devserver::GateMode::AppUpdate);
        else if (gate == "data")
            game.setGateMode(devserver::GateMode::DataUpdate, dataVersion);
    }
    // Printed after start() and after the game is installed, so a script that reads this line can
    // connect at once and meet the chosen gate. The ports come from the server, since a requested
    // 0 says nothing of the one in use.
    std::printf("devserver tcp=%u http=%u\n", server.tcp_port(), server.http_port());
    // Needed when stdout is a pipe, where the line would otherwise sit in the buffer until exit.
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
