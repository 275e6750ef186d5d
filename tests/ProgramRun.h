#pragma once
// Runs a program of the build to its end and keeps what it printed.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

struct ProgramRun {
    int status = -1;  // the exit status; -1 when it did not exit
    std::string out, err;
};

// A program still running after `seconds` is stopped (status 124).
inline ProgramRun runToEnd(const std::string& program, const std::string& arguments, int seconds = 60) {
    namespace fs = std::filesystem;
    const std::string base = (fs::temp_directory_path() / ("program_run_" + std::to_string(::getpid()))).string();
    const std::string command = "timeout -k 5 " + std::to_string(seconds) + " " + program + " " + arguments + " >" +
                                base + ".out 2>" + base + ".err </dev/null";
    ProgramRun run;
    int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto slurp = [](const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    run.out = slurp(base + ".out");
    run.err = slurp(base + ".err");
    fs::remove(base + ".out");
    fs::remove(base + ".err");
    return run;
}
