// The headless client: scripts/run.sh runs this.

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "host/HeadlessRunner.h"

namespace {

// A handler gets a signal number and no object, hence the static call.
void onSignal(int) { host::HeadlessRunner::interrupt(); }

}  // namespace

// Exit status: 2 for bad arguments, 0 for help, otherwise what run() returns.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    host::RunnerOptions options;
    std::string error;
    bool help = false;
    if (!host::parseRunnerArguments(args, &options, &error, &help)) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), host::runnerUsage().c_str());
        return 2;
    }
    if (help) {
        std::printf("%s", host::runnerUsage().c_str());
        return 0;
    }
    // Installed before the runner exists, so a signal during its construction already reaches
    // interrupt().
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    host::HeadlessRunner runner(options);
    return runner.run();
}
