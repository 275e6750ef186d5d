// The headless client program's command line.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ProgramRun.h"

// Runs the client program to its end under different command lines and judges it only by exit
// status and captured text: 0 for help, 2 for refused arguments, 1 for a run that gives up before
// the hub. Help and refusals must also print no "scene:" line, which is how the tests tell that
// the game never started.
TEST(StartupClientProgram, PrintsItsUsageOnHelpAndRefusesBadArgumentsWithItAndExitCodeTwo) {
    ProgramRun help = runToEnd(STARTUP_CLIENT_PROGRAM, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: startup_client --server-list-host"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--fast"), std::string::npos) << "the runner's options are listed";
    EXPECT_EQ(help.out.find("scene:"), std::string::npos) << "--help ran the game";

    // Each row pairs an argument string with the reason expected on the error stream; "ten" and 0
    // cover a frame limit that is no number and one that is a number but too small.
    struct Case {
        const char* arguments;
        const char* why;
    } refused[] = {
        {"--server-list-host 127.0.0.1:1 --verbose", "unknown or incomplete argument --verbose"},
        {"--fast", "--server-list-host is required"},
        {"--server-list-host", "--server-list-host needs a value"},
        {"--server-list-host 127.0.0.1:1 --max-frames ten", "bad --max-frames ten"},
        {"--server-list-host 127.0.0.1:1 --max-frames 0", "bad --max-frames 0"},
    };
    for (const Case& c : refused) {
        ProgramRun run = runToEnd(STARTUP_CLIENT_PROGRAM, c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.why), std::string::npos) << c.arguments << ": " << run.err;
        EXPECT_NE(run.err.find("usage: startup_client"), std::string::npos) << c.arguments;
        EXPECT_EQ(run.out.find("scene:"), std::string::npos) << c.arguments << " ran the game";
    }
}

TEST(StartupClientProgram, AFastRunGivesUpAfterTenMinutesOfGameTimeUnlessToldOtherwise) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder;
    // both cases below share it, so the second starts with whatever the first left.
    const fs::path folder = fs::temp_directory_path() / ("startup-client-" + std::to_string(::getpid()));
    const std::string common = "--server-list-host 127.0.0.1:1 --fast --writable " + folder.string();
    // Without --max-frames the default limit shows: 600 s at 60 frames a second is 36000 frames.
    struct Case {
        std::string arguments;
        const char* line;
    } cases[] = {
        {common, "the hub was not reached within 36000 frames"},
        {common + " --max-frames 30", "the hub was not reached within 30 frames"},
    };
    for (const Case& c : cases) {
        ProgramRun run = runToEnd(STARTUP_CLIENT_PROGRAM, c.arguments);
        EXPECT_EQ(run.status, 1) << c.arguments;
        // The give-up message is looked for in standard output, unlike the refusals' reasons.
        EXPECT_NE(run.out.find(c.line), std::string::npos) << c.arguments << ": " << run.out;
    }
    // Reached even when a check above fails, since EXPECT macros don't leave the test.
    fs::remove_all(folder);
}
