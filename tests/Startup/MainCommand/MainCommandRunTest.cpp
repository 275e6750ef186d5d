// The main command's runs as scripts/run.sh makes them: the client program
// against the local server program, the client's input put together from
// the same script files; long, so not part of the thread-sanitizer
// selection.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) lines.push_back(line);
    return lines;
}

class MainCommandRun : public ::testing::Test {
protected:
    MainCommandRun() : _folder(fs::temp_directory_path() / ("main-command-" + std::to_string(::getpid()))) {
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    ~MainCommandRun() override {
        stopServer();
        fs::remove_all(_folder);
    }

    // False when the server did not print its ports.
    bool startServer(const std::string& fixture) {
        const std::string out = (_folder / "server.out").string();
        _server = ::fork();
        if (_server == 0) {
            const std::string fixturePath = std::string(GAME_SOURCE_DIR) + "/tools/devserver/fixtures/" + fixture;
            const std::string archive = std::string(GAME_BINARY_DIR) + "/data/GamePlist.zip";
            std::freopen(out.c_str(), "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            ::execl(DEVSERVER_PROGRAM, DEVSERVER_PROGRAM, "--fixture", fixturePath.c_str(), "--archive",
                    archive.c_str(), "--gate", "data", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 100 && _server > 0; ++i) {
            std::smatch match;
            const std::string text = slurp(out);
            if (std::regex_search(text, match, std::regex("devserver tcp=[0-9]+ http=([0-9]+)"))) {
                _httpPort = match[1];
                return true;
            }
            ::usleep(100 * 1000);
        }
        return false;
    }
    void stopServer() {
        if (_server <= 0) return;
        ::kill(_server, SIGTERM);
        ::waitpid(_server, nullptr, 0);
        _server = -1;
    }

    static std::string script(const char* name) { return slurp(fs::path(GAME_SOURCE_DIR) / "scripts" / name); }

    // The client's printed lines, paced at 1/60 s a frame as the played road is.
    std::vector<std::string> runClient(const std::string& input, int seconds) {
        const fs::path path = _folder / "input.script";
        std::ofstream(path) << input;
        ProgramRun run =
            runToEnd(STARTUP_CLIENT_PROGRAM,
                     "--server-list-host 127.0.0.1:" + _httpPort + " --writable " + (_folder / "client").string() +
                         " --script " + path.string() + " --seed 7 --stay --fixed-step",
                     seconds);
        EXPECT_EQ(run.status, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
        // Frame counts follow the machine's speed, not the road.
        return linesOf(std::regex_replace(run.out, std::regex(" \\(frame [0-9]+\\)| frames=[0-9]+"), ""));
    }

    // The lines starting with one of the prefixes, in order.
    static std::vector<std::string> only(const std::vector<std::string>& lines,
                                         std::initializer_list<const char*> prefixes) {
        std::vector<std::string> kept;
        for (const std::string& line : lines)
            for (const char* prefix : prefixes)
                if (line.rfind(prefix, 0) == 0) kept.push_back(line);
        return kept;
    }

    fs::path _folder;
    pid_t _server = -1;
    std::string _httpPort;
};

}  // namespace

TEST_F(MainCommandRun, TheReturningPlayerReadsTheNoticeClaimsTheBonusPlaysTheStageAndToursTheHub) {
    ASSERT_TRUE(startServer("returning_player.json"));
    const std::string input = "frames 240\ntouch name login_enter\n" + script("hub_entry.script") + "frames 240\n" +
                              script("battle.script") + script("tour.script") + "stop\n";
    const std::vector<std::string> lines = runClient(input, 300);
    const std::string entered = "player: name=Tamsin level=9 gold=15230 diamonds=85 energy=42 animals=4 teams=2";
    const std::string claimed = "player: name=Tamsin level=9 gold=16030 diamonds=85 energy=42 animals=4 teams=2";
    // The stage's gold and energy; the level-up is paid in feats and the
    // free draw gives a material, neither in the summary.
    const std::string played = "player: name=Tamsin level=9 gold=16090 diamonds=85 energy=37 animals=4 teams=2";
    EXPECT_EQ(
        only(lines, {"scene: ", "screen: ", "player: ", "battle: "}),
        (std::vector<std::string>{
            "scene: IntroScene", "scene: InitScene", "scene: UIScene", "screen: NoticeLayer", entered, entered,
            "screen: TotalBonusLayer", "screen: HomeLayer", claimed, "screen: BattleBaseLayer", "screen: BattleLayer",
            "screen: StageLayer", "screen: TeamBuilderFacebookFriendLayer", "scene: GameScene", "scene: ResultScene",
            "scene: UIScene", "battle: stage=0 result=win stars=3 gold=+60", "screen: BattleLayer",
            // Back from the detail only once the level-up's 4010 is answered;
            // short of feats it would have opened the feat exchange.
            "screen: WareHouseLayerGeneral", "screen: AnimalDetailLayer", "screen: WareHouseLayerGeneral", played,
            "screen: SummonGoldLayer", "screen: SummonEffectLayer", "screen: SummonResultLayer",
            "screen: SummonGoldLayer", played, "screen: ShopLayer", played}));
}

TEST_F(MainCommandRun, ANewPlayerNamesThemselvesAndTapsThroughTheTutorialsFirstPagesIntoItsBattle) {
    ASSERT_TRUE(startServer("new_player.json"));
    const std::string input =
        "frames 240\ntouch name login_enter\nframes 90\ntouch name intro_ok\nframes 5\n"
        "type Pip\nreturn\n" +
        script("tutorial.script") + "stop\n";
    const std::vector<std::string> lines = runClient(input, 120);
    const std::string summary = "player: name=Pip level=1 gold=500 diamonds=20 energy=20 animals=1 teams=1";
    EXPECT_EQ(
        only(lines, {"scene: UIScene", "scene: GameScene", "screen: ", "player: "}),
        (std::vector<std::string>{"scene: UIScene", "screen: TutorialDialog", summary, "screen: TutorialClickHome",
                                  summary, "screen: TutorialDialogEnterAdv", "screen: HomeLayer", "scene: GameScene"}));
}

// Fast frames race ahead of game time only where the game waits on nothing:
// the download and every reply are waited for in real time, so the hub is
// reached within a minute of game time (seconds of it, over loopback).
TEST_F(MainCommandRun, AFastStartUpAgainstTheLocalServerReachesTheHubAndPrintsItsSummary) {
    ASSERT_TRUE(startServer("returning_player.json"));
    const fs::path path = _folder / "input.script";
    std::ofstream(path) << "frames 240\ntouch name login_enter\n";
    const ProgramRun run =
        runToEnd(STARTUP_CLIENT_PROGRAM,
                 "--server-list-host 127.0.0.1:" + _httpPort + " --writable " + (_folder / "client").string() +
                     " --script " + path.string() + " --fast --max-frames 3600",
                 120);
    EXPECT_EQ(run.status, 0) << run.out << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
    const std::vector<std::string> lines = linesOf(std::regex_replace(run.out, std::regex(" \\(frame [0-9]+\\)"), ""));
    EXPECT_EQ(only(lines, {"scene: ", "player: "}),
              (std::vector<std::string>{"scene: IntroScene", "scene: InitScene", "scene: UIScene",
                                        "player: name=Tamsin level=9 gold=15230 diamonds=85 energy=42 animals=4 "
                                        "teams=2"}));
}
