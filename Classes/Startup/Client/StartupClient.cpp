// The headless client from launch to the hub: the game application on the
// headless runner, with the simulated host answering the publisher SDK's
// login, against the server list host given on the command line. Prints the
// scene trace and the loaded player's summary once the hub is up, then each
// hub screen that comes up; exits 0 when it got there, 1 otherwise.
//
//   startup_client --server-list-host 127.0.0.1:PORT [--stay] [--max-frames N]
//                  [--sdk-user ID] [--sdk-token TOKEN] [runner options]

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/ResultScene.h"
#include "Core/Frame/GameApplication.h"
#include "Core/Frame/SceneManager.h"
#include "Core/RandomSource.h"
#include "GameModes/AdventureManager.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "PlayerManager/PlayerManager.h"
#include "Startup/InitScene.h"
#include "Startup/StartupModule.h"
#include "UIScene/UIScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "host/ApplicationFactory.h"
#include "host/HeadlessRunner.h"
#include "host/HostClasses.h"
#include "host/SimulatedHost.h"

namespace {

struct ClientOptions {
    std::string serverListHost;
    std::string sdkUser = "sdk-1001";
    std::string sdkToken = "token-1001";
    bool stay = false;
    long maxFrames = 0;  // 0: the default for the pacing
    // Kept apart from the seed itself, so that --seed 0 still fixes the random source.
    bool fixedSeed = false;
    long seed = 0;
};

// Paced, frames follow the wall clock; with --fast they run as fast as they
// can except while the game waits on the network, so the fast limit is one
// of game time.
constexpr long kPacedMaxFrames = 60 * 120;
// At 60 frames a second, 60 * 60 * 10 = 36000 frames are ten minutes, against 7200 frames or two
// minutes when paced. The usage text repeats both numbers, so change them together.
constexpr long kFastMaxFrames = 60 * 60 * 10;

constexpr const char* kClientUsage =
    "usage: startup_client --server-list-host HOST:PORT [--stay] [--max-frames N] [--sdk-user ID]\n"
    "                      [--sdk-token TOKEN] [--seed N]\n"
    "                      [runner options]\n"
    "  --server-list-host  the server list and gate host (required)\n"
    "  --stay        keep running on the hub\n"
    "  --seed N      fix the game's random source for the run\n"
    "  --max-frames  give up when the hub is not reached within N frames\n"
    "                (default 7200; with --fast 36000, ten minutes of game time)\n"
    "  --sdk-user, --sdk-token  the account the simulated publisher login answers with\n"
    "runner options:\n";

// Returns the exit code for main to pass on: 2 marks bad arguments, apart from the 1 of a run that
// did not reach the hub.
int refuseArguments(const std::string& why) {
    std::fprintf(stderr, "startup_client: %s\n%s%s", why.c_str(), kClientUsage, host::runnerUsage().c_str());
    return 2;
}

// At file level because the factory lambda builds the application without arguments, and main
// still has to read the outcome after the run.
ClientOptions g_options;
bool g_reachedHub = false;

// The hub's name must stay exactly "UIScene": watch() compares against that text to decide that
// the hub is up.
std::string sceneName(engine::Scene* scene) {
    if (!scene) return "none";
    if (dynamic_cast<UIScene*>(scene)) return "UIScene";
    if (dynamic_cast<InitScene*>(scene)) return "InitScene";
    std::string name = typeid(*scene).name();
    // Itanium names start with the length of the class name.
    std::size_t digits = name.find_first_not_of("0123456789");
    // "9GameScene" becomes "GameScene". A class inside a namespace starts with 'N' instead of a
    // digit, so its mangled name is kept whole.
    return digits == std::string::npos ? name : name.substr(digits);
}

void printSummary() {
    PlayerManager* player = PlayerManager::getInstance();
    int teams = 0;
    for (int team = 0; team <= 9; ++team)
        if (!player->getGroupList(team).empty()) ++teams;
    // The level is stored from zero, so a stored 4 prints as level=5. The team count takes in just
    // those of the groups 0 to 9 that hold something.
    std::printf("player: name=%s level=%d gold=%d diamonds=%d energy=%d animals=%d teams=%d\n",
                player->getPlayerName().c_str(), player->getPlayerLevel() + 1, player->getPlayerGold(),
                player->getPlayerDiamond(), player->getPlayerEnergy(), player->getAnimalCount(), teams);
    // Output to a pipe is held back in a buffer; without the flush a script reading it would wait
    // for a line already printed.
    std::fflush(stdout);
}

// The hub openers a script may call by name, with their integer arguments,
// and "summary", which prints the player's summary line.
bool callHubOpener(const std::string& name, const std::vector<int>& args) {
    // Every name, "summary" included, is refused while another scene is running. The caller gets
    // the same false as for an unknown name.
    auto* hub = dynamic_cast<UIScene*>(engine::Director::getInstance()->getRunningScene());
    if (!hub) return false;
    // Missing arguments read as 0 and surplus ones are ignored, so showBattleLayer without
    // arguments opens with 0.
    const int first = args.empty() ? 0 : args[0];
    const int second = args.size() < 2 ? 0 : args[1];
    if (name == "summary")
        printSummary();
    else if (name == "showHomeLayer")
        hub->showHomeLayer();
    else if (name == "showBattleBaseLayer")
        hub->showBattleBaseLayer();
    else if (name == "showBattleLayer")
        hub->showBattleLayer(first);
    else if (name == "showEliteBattleLayer")
        hub->showEliteBattleLayer(first);
    else if (name == "showAdvStageLayer")
        hub->showAdvStageLayer(first);
    else if (name == "showEliteStageLayer")
        hub->showEliteStageLayer(first);
    else if (name == "showMaterialStageBaseLayer")
        hub->showMaterialStageBaseLayer(first);
    else if (name == "showArenaLayer")
        hub->showArenaLayer();
    else if (name == "showRiftLayer")
        hub->showRiftLayer();
    else if (name == "showChallengeLayer")
        hub->showChallengeLayer();
    else if (name == "showNoticeDialog")
        hub->showNoticeDialog();
    else if (name == "showWareHouseAnimalLayer")
        hub->showWareHouseAnimalLayer();
    else if (name == "showAnimalDetailDialogByListID")
        hub->showAnimalDetailDialogByListID(first, second);
    else if (name == "showMagicLayer")
        hub->showMagicLayer();
    else if (name == "showSummonLayer")
        hub->showSummonLayer(first);
    else if (name == "showShopLayer")
        hub->showShopLayer();
    else
        return false;
    return true;
}

// The hub's uppermost screen: the tutorial's page, else the dialog, else
// the page, else the base page; a line each time another one comes up.
class ScreenWatch {
public:
    void frame(engine::Scene* scene) {
        auto* hub = dynamic_cast<UIScene*>(scene);
        engine::Node* top = nullptr;
        // The order of the tags is the order of precedence: the loop stops at the first tag that
        // has a child, so a dialog hides the page below it from the trace.
        if (hub)
            for (int tag : {static_cast<int>(UI_TAG_TUTORIAL), static_cast<int>(UI_TAG_DIALOG),
                            static_cast<int>(UI_TAG_LAYER), static_cast<int>(UI_TAG_BASE_LAYER)})
                if ((top = hub->getChildByTag(tag))) break;
        const std::string name = top ? UIScene::classNameOf(*top) : std::string();
        // Both must match to stay silent. A new screen may be allocated at the address of a freed
        // one, which the name gives away, and a second screen of the same class shows by its
        // address.
        if (top == _top && name == _name) return;
        _top = top;
        _name = name;
        // The empty state has been stored by now, so a screen that closes and comes up again is
        // printed a second time.
        if (!top) return;
        std::printf("screen: %s\n", name.c_str());
        std::fflush(stdout);
    }

private:
    // Compared only, never followed.
    const engine::Node* _top = nullptr;
    std::string _name;
};

// One adventure battle from its scene to the hub again.
class BattleWatch {
public:
    // Called with the running scene, which drives the record: a battle scene opens it, the result
    // scene fills in the outcome, and the return to the hub prints it. Other scenes in between
    // leave it open.
    void frame(engine::Scene* scene) {
        if (auto* battle = dynamic_cast<GameScene*>(scene)) {
            if (!_inBattle) begin();
            GameLayer* world = battle->getGameLayer();
            // Frames count just while the world's own update is scheduled, so time spent in the
            // scene before the world runs is left out.
            if (world && world->getScheduler()->isUpdateScheduled(world)) ++_frames;
            return;
        }
        if (!_inBattle) return;
        if (auto* result = dynamic_cast<ResultScene*>(scene)) {
            // Type 0 is a win. The values are read again on each frame of the result scene, so the
            // last reading is the one printed.
            _won = result->getResultType() == 0;
            _stars = AdventureManager::getInstance()->getStar();
            return;
        }
        if (dynamic_cast<UIScene*>(scene)) end();
    }

private:
    void begin() {
        AdventureManager* adventure = AdventureManager::getInstance();
        _inBattle = true;
        _frames = 0;
        _won = false;
        _stars = 0;
        // Two decimal digits each for stage and level: world 2, stage 3, level 4 gives 20304. The
        // number is unambiguous as long as both stay below 100.
        _stage = adventure->getAdvWorldID() * 10000 + adventure->getAdvStageID() * 100 + adventure->getAdvLevelID();
        // Taken when the battle is first seen, so that end() can print the difference: 500 before
        // and 620 after gives gold=+120.
        _gold = PlayerManager::getInstance()->getPlayerGold();
    }
    void end() {
        // Cleared first thing, so the following hub frames do not print the same battle again.
        _inBattle = false;
        std::printf("battle: stage=%d result=%s stars=%d gold=+%d frames=%ld\n", _stage, _won ? "win" : "lose",
                    _won ? _stars : 0, PlayerManager::getInstance()->getPlayerGold() - _gold, _frames);
        std::fflush(stdout);
    }

    bool _inBattle = false;
    bool _won = false;
    int _stars = 0;
    int _stage = 0;
    int _gold = 0;
    long _frames = 0;
};

// The publisher's login answers at once with the scripted account.
void scriptHost() {
    // With any other host the cast gives null and the login is left to that host.
    auto* simulated = dynamic_cast<host::SimulatedHost*>(host::currentHost());
    if (!simulated) return;
    simulated->registerStatic(host::kMainActivityClass, "loginOrvixgame", "()V", [simulated](const host::HostCall&) {
        // The arguments are positional: token before user ID, then a number and two nulls.
        // Swapping the first two would log in with the token as the user.
        simulated->postNative(host::kMainActivityClass, "setUserInfo",
                              {host::HostValue(g_options.sdkToken), host::HostValue(g_options.sdkUser),
                               host::HostValue(0), host::HostValue::null(), host::HostValue::null()});
        return host::HostValue();
    });
    // No handler is given for this method or the next. Name and JNI signature have to match the
    // call; the second takes five strings and an int and returns nothing.
    simulated->registerStatic(host::kMainActivityClass, "fetchFacebookFriends", "()V");
    simulated->registerStatic(
        host::kMainActivityClass, "queryPaymentType",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
}

class ClientApplication : public GameApplication {
public:
    // The order matters: the scripted login, the installed module and the fixed seed must be in
    // place before the base class launches the game, which may use all three. If that launch
    // fails, no watch is scheduled.
    bool applicationLaunched() override {
        scriptHost();
        StartupModule::install();
        if (g_options.fixedSeed) RandomSource::getInstance()->fixSeed(g_options.seed);
        if (!GameApplication::applicationLaunched()) return false;
        // The interval of 0 asks for a call on every frame, which is what makes the frame limit a
        // count of frames.
        engine::Director::getInstance()->getScheduler()->schedule([this](float) { watch(); }, this, 0.0f, false,
                                                                  "startup_client_watch");
        return true;
    }

    // Between the input and the frame; scenes are told first, by the frame.
    void afterInput() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        // A scene whose line has not been printed yet is left to watch(), so a "screen:" line
        // cannot appear ahead of the "scene:" line it belongs to.
        if (scene && sceneName(scene) == _lastScene) _screens.frame(scene);
    }

private:
    void watch() {
        ++_frames;
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        const std::string name = sceneName(scene);
        // Scenes are told apart by name, so replacing one by another of the same class prints
        // nothing.
        if (scene && name != _lastScene) {
            std::printf("scene: %s (frame %ld)\n", name.c_str(), _frames);
            std::fflush(stdout);
            _lastScene = name;
        }
        _battle.frame(scene);
        _screens.frame(scene);
        // The scene alone is not enough. The start-up machine turns the notify timer on after it
        // has started the game, so a running timer shows that the player's data has been loaded
        // and the summary is meaningful.
        if (!g_reachedHub && name == "UIScene" && NetManager::getInstance()->isNotifyTimerOn()) {
            g_reachedHub = true;
            printSummary();
            if (!g_options.stay) requestStop();
        }
        // The limit applies just until the hub is reached; with --stay the session afterwards may
        // run for any number of frames.
        if (!g_reachedHub && _frames >= g_options.maxFrames) {
            std::printf("the hub was not reached within %ld frames\n", _frames);
            requestStop();
        }
    }

    long _frames = 0;
    std::string _lastScene;
    BattleWatch _battle;
    ScreenWatch _screens;
};

// Runs in signal context, where printing or allocating is not allowed, so it does no more than
// hand the request to the runner.
void onSignal(int) { host::HeadlessRunner::interrupt(); }

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> runnerArgs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("%s%s", kClientUsage, host::runnerUsage().c_str());
            return 0;
        }
        // The missing value is caught here once, which is what lets the branches below use
        // argv[++i] unchecked. A new option with a value has to be added to this list as well as
        // to the chain.
        const bool takesValue = arg == "--server-list-host" || arg == "--sdk-user" || arg == "--sdk-token" ||
                                arg == "--max-frames" || arg == "--seed";
        if (takesValue && i + 1 >= argc) return refuseArguments(arg + " needs a value");
        if (arg == "--server-list-host")
            g_options.serverListHost = argv[++i];
        else if (arg == "--sdk-user")
            g_options.sdkUser = argv[++i];
        else if (arg == "--sdk-token")
            g_options.sdkToken = argv[++i];
        else if (arg == "--max-frames") {
            char* end = nullptr;
            const char* value = argv[++i];
            g_options.maxFrames = std::strtol(value, &end, 10);
            // The whole text must be a number above zero: "600" passes, while "", "12x" and "-5"
            // are refused. 0 is refused too, because it stands for "not given" further down.
            if (end == value || *end != '\0' || g_options.maxFrames <= 0)
                return refuseArguments(std::string("bad --max-frames ") + value);
        } else if (arg == "--seed") {
            g_options.fixedSeed = true;
            g_options.seed = std::atol(argv[++i]);
        } else if (arg == "--stay")
            g_options.stay = true;
        else
            runnerArgs.push_back(arg);
    }
    host::RunnerOptions options;
    std::string error;
    // Arguments the loop did not know were kept in their order for the runner's own parser, which
    // decides whether they are errors.
    if (!host::parseRunnerArguments(runnerArgs, &options, &error)) return refuseArguments(error);
    if (g_options.serverListHost.empty()) return refuseArguments("--server-list-host is required");
    // Chosen this late because the pacing is known just after the runner options have been parsed.
    if (g_options.maxFrames == 0) g_options.maxFrames = options.fast ? kFastMaxFrames : kPacedMaxFrames;

    // Read, changed and written back, so that the other transport settings keep their values. This
    // has to happen before the run, since the game connects during its start-up.
    TransportSettings transport = zq_sockets::singleton().get_settings();
    transport.server_list_host = g_options.serverListHost;
    transport.default_gate = g_options.serverListHost;
    zq_sockets::singleton().set_settings(transport);

    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (files.getDefaultResourceRootPath().empty()) files.setDefaultResourceRootPath(GAME_RESOURCES_DIR);
    host::setApplicationFactory([] { return std::make_unique<ClientApplication>(); });

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    host::HeadlessRunner runner(options);
    runner.setCallHandler(callHubOpener);
    runner.setInputHook([] {
        // The cast gives null while there is no application of this class, and the hook then does
        // nothing.
        if (auto* client = dynamic_cast<ClientApplication*>(engine::Application::getInstance())) client->afterInput();
    });
    const int code = runner.run();
    // A failure of the runner itself outranks the question whether the hub was reached.
    if (code != 0) return code;
    return g_reachedHub ? 0 : 1;
}
