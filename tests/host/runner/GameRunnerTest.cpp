// The runner as scripts/run.sh starts it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class GameRunner : public ::testing::Test {
protected:
    GameRunner() : _folder(fs::temp_directory_path() / ("game-runner-" + std::to_string(::getpid()))) {
        fs::remove_all(_folder);
    }
    ~GameRunner() override { fs::remove_all(_folder); }

    int run(const std::string& arguments) {
        std::string command = std::string(GAME_RUNNER_PATH) + " --writable " + _folder.string() + " " + arguments +
                              " >" + (_folder.string() + ".out") + " 2>&1";
        int status = std::system(command.c_str());
        fs::remove(_folder.string() + ".out");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path _folder;
};

TEST_F(GameRunner, BootsRunsOneHundredTwentyFramesAndExitsZero) {
    EXPECT_EQ(run("--frames 120"), 0);
    EXPECT_TRUE(fs::is_directory(_folder));
}

TEST_F(GameRunner, AScriptCanEndTheRun) {
    fs::create_directories(_folder);
    std::ofstream(_folder / "input.txt") << "frames 5\nback\nstop\n";
    EXPECT_EQ(run("--fast --script " + (_folder / "input.txt").string()), 0);
}

TEST_F(GameRunner, BadArgumentsOrAMissingScriptEndWithAFailure) {
    EXPECT_EQ(run("--size wide"), 2);
    EXPECT_EQ(run("--fast --frames 1 --script /nonexistent/input.txt"), 1);
}

}  // namespace
