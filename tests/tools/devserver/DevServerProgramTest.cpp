#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ProgramRun.h"
#include "RawClient.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The devserver program as a child process with its standard output on a
// pipe. The destructor kills and reaps a child that is still running.
class DevServerProcess {
public:
    explicit DevServerProcess(std::vector<std::string> args) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        args.insert(args.begin(), DEVSERVER_PROGRAM);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, DEVSERVER_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        _out = out[0];
    }
    ~DevServerProcess() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        if (_out >= 0) ::close(_out);
    }

    // The first line of standard output, or empty when none comes in time.
    std::string firstLine(double seconds = 10.0) {
        std::string line;
        auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (line.find('\n') == std::string::npos) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - std::chrono::steady_clock::now());
            if (left.count() <= 0) return "";
            pollfd p{_out, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char c;
            if (::read(_out, &c, 1) != 1) return "";
            line.push_back(c);
        }
        return line;
    }

    // The exit status, or -1 when the process is still running after the time.
    int waitExit(double seconds = 10.0) {
        auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < limit) {
            int status = 0;
            pid_t done = ::waitpid(_pid, &status, WNOHANG);
            if (done == _pid) {
                _pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    pid_t pid() const { return _pid; }

private:
    pid_t _pid = -1;
    int _out = -1;
};

}  // namespace

TEST(DevServerProgram, ReportsItsPortsServesTheListAndFramesAndStopsCleanlyOnSigterm) {
    fs::path root = fs::temp_directory_path() / ("devserver_program_" + std::to_string(::getpid()));
    const std::string listPath = "/velquin/all_server_sea_list/server_info_list.json";
    const std::string list = R"({"list":[{"server_id":"1","gs_nick":"sea"}]})";
    fs::create_directories(root.string() + fs::path(listPath).parent_path().string());
    std::ofstream(root.string() + listPath) << list;

    DevServerProcess process({"--root", root.string()});
    ASSERT_GT(process.pid(), 0);
    std::smatch ports;
    std::string line = process.firstLine();
    ASSERT_TRUE(std::regex_match(line, ports, std::regex("devserver tcp=(\\d+) http=(\\d+)\n"))) << line;
    uint16_t tcp = static_cast<uint16_t>(std::stoi(ports[1])), http = static_cast<uint16_t>(std::stoi(ports[2]));
    EXPECT_NE(tcp, 0);
    EXPECT_NE(tcp, http);

    HttpReply fetched = httpGet(http, listPath);
    EXPECT_EQ(fetched.status, 200);
    EXPECT_EQ(fetched.body, list);

    RawClient client(tcp);
    ASSERT_TRUE(client.send(RawClient::request(2008, 100, R"({"lang":1})")));
    auto reply = client.readFrame(5.0);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->id, 2008u);
    EXPECT_EQ(reply->seqno, 100u);
    EXPECT_TRUE(reply->crc_ok);
    EXPECT_TRUE(nlohmann::json::parse(reply->text).is_object());

    ASSERT_EQ(::kill(process.pid(), SIGTERM), 0);
    EXPECT_EQ(process.waitExit(), 0);
    EXPECT_EQ(client.waitEnding(3.0), RawClient::Ending::Eof) << "the open session was closed";
    std::error_code ec;
    fs::remove_all(root, ec);
}

TEST(DevServerProgram, RefusesAFixtureItCannotReadWithExitCodeTwo) {
    DevServerProcess process({"--fixture", "/nonexistent/player.json"});
    ASSERT_GT(process.pid(), 0);
    EXPECT_EQ(process.waitExit(), 2);
    EXPECT_EQ(process.firstLine(0.5), "") << "no ports are reported";
}

TEST(DevServerProgram, PrintsItsUsageOnHelpAndRefusesAnUnknownOrIncompleteFlagWithItAndExitCodeTwo) {
    ProgramRun help = runToEnd(DEVSERVER_PROGRAM, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: devserver"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--fixture FILE"), std::string::npos);
    const std::regex ports("devserver tcp=\\d");
    EXPECT_FALSE(std::regex_search(help.out, ports)) << "--help started a server";

    struct Case {
        const char* arguments;
        const char* why;
    } refused[] = {
        {"--verbose", "unknown option --verbose"},
        {"--tcp-port 0 --verbose 1", "unknown option --verbose"},
        {"--root", "--root needs a value"},
        {"stray", "unknown option stray"},
    };
    for (const Case& c : refused) {
        ProgramRun run = runToEnd(DEVSERVER_PROGRAM, c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.why), std::string::npos) << c.arguments << ": " << run.err;
        EXPECT_NE(run.err.find("usage: devserver"), std::string::npos) << c.arguments;
        EXPECT_FALSE(std::regex_search(run.out, ports)) << c.arguments << " started a server";
    }
}
