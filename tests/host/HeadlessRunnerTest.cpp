/*
 * Runs host::HeadlessRunner from start to end with small applications and checks the exit code,
 * the frame count and what the application received. The fixture supplies a scratch folder, fast
 * options and a log capture. A test adjusts the options, builds the runner from them, adds a
 * script, hook or handler, and then calls run(). The runner builds its application through the
 * installed factory, so that must be set before run(). The applications write into a journal or
 * list owned by the test, so their results can be read after the run. One test needs no runner and
 * checks how command line arguments become options.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/app/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/controls/TextInput.h"
#include "engine/controls/TextInputDelegate.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "host/ApplicationFactory.h"
#include "host/HeadlessRunner.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "host/ProtectedStorage.h"
#include "host/SimulatedHost.h"

namespace {

namespace fs = std::filesystem;

// What the test application saw and received.
struct Journal {
    int launches = 0;
    int backgrounds = 0;
    int foregrounds = 0;
    engine::Size frameSize;
    std::string writablePath;
    // True when the call made during the launch found its method. The method returns void, so
    // being found is all there is to record.
    bool hostAnswered = false;
    // Touches, keys and text share this one list, so comparing it also checks the order between
    // the different kinds of input.
    std::vector<std::string> events;
};

// Makes one entry per callback, so a scripted text that arrived letter by letter would show as
// several "type" entries instead of one.
class Keys : public engine::TextInputDelegate {
public:
    explicit Keys(Journal& journal) : _journal(journal) {}
    void insertText(const std::string& text) override { _journal.events.push_back("type " + text); }
    void deleteBackward() override { _journal.events.push_back("delete"); }
    void pressReturn() override { _journal.events.push_back("return"); }

private:
    Journal& _journal;
};

class ProbeApplication : public engine::Application {
public:
    // With stopAfterFrames at 0 no stop is scheduled, and the run must end through its frame limit
    // or a script. The journal is held by reference and must outlive the application.
    ProbeApplication(Journal& journal, bool launches, int stopAfterFrames)
        : _journal(journal), _launches(launches), _stopAfter(stopAfterFrames), _keys(journal) {}
    // The launch hands out a pointer to the member _keys. It is taken back here because the
    // destructor body runs before the members are destroyed.
    ~ProbeApplication() override { engine::TextInput::detach(&_keys); }

    bool applicationLaunched() override {
        ++_journal.launches;
        engine::Director* director = engine::Director::getInstance();
        // Read during the launch, so the view must already exist and have its size by the time the
        // runner calls this method.
        _journal.frameSize = director->getOpenGLView()->getFrameSize();
        _journal.writablePath = engine::FileUtils::getInstance().getWritablePath();
        _journal.hostAnswered =
            host::HostBridge::callStaticMethod(host::kEngineActivityClass, "stopNotify", "()V").has_value();
        // The journal is filled before this return, so a refused launch is still counted. No
        // scene, listener or text input exists in that case.
        if (!_launches) return false;

        engine::Scene* scene = engine::Scene::create();
        engine::Node* page = engine::Node::create();
        // Tag 10 is the first step of the scripts' tag paths. In "10/4" it leads to this page, and
        // 4 then picks cancelButton.
        scene->addChild(page, 0, 10);
        addButton(page, "okButton", 3, engine::Vec2(100, 100));
        addButton(page, "cancelButton", 4, engine::Vec2(300, 100));

        auto* keyboard = engine::EventListenerKeyboard::create();
        // Listens to the release alone, so one scripted back press, down and up, gives one "back"
        // entry.
        keyboard->onKeyReleased = [this](engine::KeyCode code, engine::Event*) {
            if (code == engine::KeyCode::KEY_BACK) _journal.events.push_back("back");
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, scene);
        engine::TextInput::attach(&_keys);
        if (_stopAfter > 0)
            scene->schedule(
                [this](float) {
                    // Counts callbacks of the scene, not frames of the runner. With _stopAfter at
                    // 10 the tenth callback asks for the stop, and a later callback would ask
                    // again.
                    if (++_frames >= _stopAfter) requestStop();
                },
                "stop");
        director->runWithScene(scene);
        return true;
    }
    void applicationEnteredBackground() override { ++_journal.backgrounds; }
    void applicationEnteringForeground() override { ++_journal.foregrounds; }

private:
    // Adds a 40 by 20 node that can be found by name or by tag, with a touch listener bound to it.
    // The callbacks run long after this method has returned, so they copy the name and the node
    // pointer instead of referring to the parameters.
    void addButton(engine::Node* parent, const std::string& name, int tag, const engine::Vec2& position) {
        engine::Node* button = engine::Node::create();
        button->setName(name);
        button->setContentSize(engine::Size(40, 20));
        button->setPosition(position);
        parent->addChild(button, 0, tag);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, button, name](engine::Touch* touch, engine::Event*) {
            // In the button's own coordinates the bounds are 0 to 40 and 0 to 20 wherever the
            // button stands, so the same test serves both buttons.
            engine::Vec2 local = button->convertToNodeSpace(touch->getLocation());
            bool inside = local.x >= 0 && local.y >= 0 && local.x <= 40 && local.y <= 20;
            if (inside) _journal.events.push_back("down " + name);
            // Answering false leaves the touch to others, and this listener then gets no
            // onTouchEnded. That is why a touch on okButton is expected to give "up okButton"
            // without an "up cancelButton".
            return inside;
        };
        listener->onTouchEnded = [this, name](engine::Touch*, engine::Event*) {
            _journal.events.push_back("up " + name);
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    }

    Journal& _journal;
    bool _launches;
    int _stopAfter;
    int _frames = 0;
    Keys _keys;
};

// The base of the runner tests. The runner is not a member because each test first completes
// _options and then constructs it.
class HeadlessRunnerTest : public ::testing::Test {
protected:
    HeadlessRunnerTest() {
        // The process id keeps test processes running at the same time apart. Tests within one
        // process share the path, so it is cleared both before and after each of them.
        _folder = fs::temp_directory_path() / ("runner-test-" + std::to_string(::getpid()));
        fs::remove_all(_folder);
        // The folder is named here but not created; creating it is left to the run.
        _options.writablePath = _folder.string();
        // Fast runs do not wait between frames. The pacing test turns this off again.
        _options.fast = true;
    }
    ~HeadlessRunnerTest() override {
        // The factory is global and its lambdas capture the fixture or locals of a test, so it
        // must not stay installed once they are gone.
        host::setApplicationFactory({});
        fs::remove_all(_folder);
    }
    // Installs the factory without building anything yet. The probe is constructed when the runner
    // asks for it and writes into this fixture's journal.
    void useProbe(bool launches = true, int stopAfterFrames = 0) {
        host::setApplicationFactory([this, launches, stopAfterFrames] {
            return std::make_unique<ProbeApplication>(_journal, launches, stopAfterFrames);
        });
    }

    fs::path _folder;
    host::RunnerOptions _options;
    Journal _journal;
    // Captures from the construction of the fixture on, so messages logged while a runner is being
    // built are seen as well.
    engine::LogCapture _log;
};

TEST_F(HeadlessRunnerTest, TheDefaultApplicationBootsRunsTheAskedFramesAndEndsWithZero) {
    _options.frames = 120;
    host::HeadlessRunner runner(_options);

    // No factory was installed by this test, so the runner falls back on its default application.
    EXPECT_EQ(runner.run(), 0);
    EXPECT_EQ(runner.framesRun(), 120);
    // The run leaves nothing installed behind it.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(host::currentHost(), nullptr);
}

TEST_F(HeadlessRunnerTest, TheLaunchSeesTheFrameSizeTheWritablePathAndTheHost) {
    useProbe();
    _options.frames = 3;
    _options.width = 960;
    _options.height = 640;
    host::HeadlessRunner runner(_options);

    ASSERT_EQ(runner.run(), 0);
    EXPECT_EQ(_journal.launches, 1);
    EXPECT_EQ(_journal.frameSize.width, 960.0f);
    EXPECT_EQ(_journal.frameSize.height, 640.0f);
    // The option was given without a trailing slash, and the application must see the path with
    // one, so that a file name can be appended directly.
    EXPECT_EQ(_journal.writablePath, _folder.string() + "/");
    EXPECT_TRUE(_journal.hostAnswered);
    // The fixture removed this folder beforehand, so finding it shows that the run created it.
    EXPECT_TRUE(fs::is_directory(_folder));
}

TEST_F(HeadlessRunnerTest, ALaunchThatFailsEndsWithOne) {
    useProbe(false);
    _options.frames = 10;
    host::HeadlessRunner runner(_options);
    EXPECT_EQ(runner.run(), 1);
    // Ten frames were allowed, yet none may run after a refused launch.
    EXPECT_EQ(runner.framesRun(), 0);
    EXPECT_TRUE(_log.contains("did not launch"));
}

TEST_F(HeadlessRunnerTest, RunsUntilTheApplicationAsksToStop) {
    useProbe(true, 10);
    host::HeadlessRunner runner(_options);  // no frame limit
    EXPECT_EQ(runner.run(), 0);
    // The scene enters at the end of frame 1, so its tenth callback is in frame 11.
    EXPECT_EQ(runner.framesRun(), 11);
}

// Sleeping only moves time on, so pacing is checked without waiting.
class LeapingClock : public engine::ManualClock {
public:
    void sleepFor(double seconds) override { advance(seconds); }
};

TEST_F(HeadlessRunnerTest, PacedFramesComeSixtyToTheSecondOfTheProcessClock) {
    LeapingClock clock;
    // Makes the leaping clock the process clock until the end of the test. It is declared after
    // the clock, so it is undone before the clock is destroyed.
    engine::ScopedClock scoped(clock);
    _options.fast = false;
    _options.frames = 60;
    double start = clock.now();
    host::HeadlessRunner runner(_options);

    ASSERT_EQ(runner.run(), 0);
    // 60 frames at 1/60 second make 1 second. The tolerance of one interval leaves open whether
    // the runner also waits before the first or after the last frame.
    EXPECT_NEAR(clock.now() - start, 1.0, 1.0 / 60.0);
}

TEST_F(HeadlessRunnerTest, AScriptTouchesNodesByNameAndTagPathPressesBackAndTypes) {
    useProbe();
    // Above the 9 frames the script needs, so it is the script's stop that ends the run. The limit
    // merely keeps a stuck script from running for ever.
    _options.frames = 100;
    host::HeadlessRunner runner(_options);
    runner.setScript(
        host::RunnerScript::parse("frames 2\n"
                                  "touch name okButton\n"
                                  "touch tags 10/4\n"
                                  "touch name nowhere\n"
                                  "touch tags 10/9\n"
                                  "back\n"
                                  "type Lin Mei\n"
                                  "delete\n"
                                  "return\n"
                                  "background\n"
                                  "foreground\n"
                                  "frames 5\n"
                                  "stop\n"));

    ASSERT_EQ(runner.run(), 0);
    // The touches on "nowhere" and "10/9" leave no entry, and the steps after them still run: a
    // node that cannot be found skips its step without ending the script.
    EXPECT_EQ(_journal.events,
              (std::vector<std::string>{"down okButton", "up okButton", "down cancelButton", "up cancelButton", "back",
                                        "type Lin Mei", "delete", "return"}));
    EXPECT_EQ(_journal.backgrounds, 1);
    EXPECT_EQ(_journal.foregrounds, 1);
    // One message for the unknown name and one for the tag path, where page 10 exists but has no
    // child tagged 9.
    EXPECT_EQ(_log.count("no such node"), 2u);
    // 2 waited, one for each touch held down, 5 more, then the stop.
    EXPECT_EQ(runner.framesRun(), 2 + 2 + 5);
}

TEST_F(HeadlessRunnerTest, TheInputHookSeesEachFramesInputBeforeThatFrameRuns) {
    useProbe();
    _options.frames = 100;
    host::HeadlessRunner runner(_options);
    runner.setScript(host::RunnerScript::parse("frames 2\ntouch name okButton\nframes 3\nstop\n"));
    std::vector<std::pair<long, std::string>> seen;  // frames run so far, the newest input
    // Pairs the frame count with the newest journal entry at the moment of the call. A press seen
    // as {2, "down okButton"} was therefore delivered after two finished frames and before the
    // third.
    runner.setInputHook(
        [&] { seen.emplace_back(runner.framesRun(), _journal.events.empty() ? "" : _journal.events.back()); });

    ASSERT_EQ(runner.run(), 0);
    // None while frames are waited; the release comes one frame after the press.
    EXPECT_EQ(seen, (std::vector<std::pair<long, std::string>>{{0, ""}, {2, "down okButton"}, {3, "up okButton"}}));
}

TEST_F(HeadlessRunnerTest, TheRunKeepsCredentialsInAnOwnerOnlyFileBesideTheSettings) {
    host::setApplicationFactory([] {
        struct Saver : engine::Application {
            bool applicationLaunched() override {
                engine::Director::getInstance()->runWithScene(engine::Scene::create());
                // The launch succeeds only if the value was stored, so a failed write shows up as
                // exit code 1 in the assertion on run().
                return host::protectedStorage().set("pwd", "s3cret");
            }
            void applicationEnteredBackground() override {}
            void applicationEnteringForeground() override {}
        };
        return std::make_unique<Saver>();
    });
    // One frame is enough, because the value is stored during the launch.
    _options.frames = 1;
    host::HeadlessRunner runner(_options);

    ASSERT_EQ(runner.run(), 0);
    fs::path store = _folder / "protected.store";
    ASSERT_TRUE(fs::exists(store));
    struct stat info {};
    ASSERT_EQ(::stat(store.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries. What remains must be read and
    // write for the owner and nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The settings file must not even come into being, which rules out that the value was written
    // there as well.
    EXPECT_FALSE(fs::exists(_folder / "data.save"));
    EXPECT_FALSE(_log.contains("s3cret"));
}

TEST(RunnerArguments, ParseIntoOptionsOrExplainWhatIsWrong) {
    // In the rows to be refused the numbers are unused zeros. "0x640" is a width of 0 with a
    // height of 640, and "12abc" must not pass as 12. Zero frames is a valid request and differs
    // from the default of -1, which sets no limit.
    struct Case {
        std::vector<std::string> args;
        bool ok;
        int width, height;
        long frames;
        bool fast;
    } cases[] = {
        {{}, true, 1136, 640, -1, false},
        {{"--size", "960x640", "--frames", "120", "--fast"}, true, 960, 640, 120, true},
        {{"--frames", "0"}, true, 1136, 640, 0, false},
        {{"--size", "960"}, false, 0, 0, 0, false},
        {{"--size", "0x640"}, false, 0, 0, 0, false},
        {{"--frames", "-3"}, false, 0, 0, 0, false},
        {{"--frames", "12abc"}, false, 0, 0, 0, false},
        {{"--frames"}, false, 0, 0, 0, false},
        {{"--colour"}, false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // Fresh for each row, so a default such as 1136 by 640 is really the default and not a
        // leftover from the row before.
        host::RunnerOptions options;
        std::string error;
        ASSERT_EQ(host::parseRunnerArguments(c.args, &options, &error), c.ok);
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            // A refused row promises an error text and nothing about the options, so their values
            // are not compared.
            continue;
        }
        EXPECT_EQ(options.width, c.width);
        EXPECT_EQ(options.height, c.height);
        EXPECT_EQ(options.frames, c.frames);
        EXPECT_EQ(options.fast, c.fast);
    }
    // Shared by the calls below, which add to it one after another; each check looks at the field
    // its own call has set.
    host::RunnerOptions options;
    std::string error;
    // The help flag has an output of its own, which callers may omit as the table above does.
    // Asking for help still counts as a successful parse.
    bool help = false;
    EXPECT_TRUE(
        host::parseRunnerArguments({"--writable", "/tmp/w", "--script", "s.txt", "--help"}, &options, &error, &help));
    EXPECT_TRUE(help);
    EXPECT_EQ(options.writablePath, "/tmp/w");
    EXPECT_EQ(options.scriptPath, "s.txt");
    EXPECT_TRUE(host::parseRunnerArguments({"--fixed-step"}, &options, &error));
    EXPECT_TRUE(options.fixedStep);
    EXPECT_TRUE(host::parseRunnerArguments({"--purchase-key", "k.pem"}, &options, &error));
    EXPECT_EQ(options.purchaseKeyPath, "k.pem");
    EXPECT_FALSE(host::parseRunnerArguments({"--purchase-key"}, &options, &error));
}

}  // namespace

namespace {

TEST_F(HeadlessRunnerTest, MethodsScriptedBeforeTheRunReplaceTheDefaultsAndAnswerTheLaunch) {
    useProbe();
    _options.frames = 2;
    host::HeadlessRunner runner(_options);
    int answered = 0;
    // The runner's host exists before run(), so a test can register its methods first. The run
    // must then keep this one instead of putting its own default over it.
    runner.simulatedHost().registerStatic(host::kEngineActivityClass, "stopNotify", "()V", [&](const host::HostCall&) {
        ++answered;
        // A default HostValue is the void result that "()V" calls for. It still counts as an
        // answer, so hostAnswered becomes true.
        return host::HostValue();
    });
    ASSERT_EQ(runner.run(), 0);
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(_journal.hostAnswered);
}

TEST_F(HeadlessRunnerTest, APurchaseKeyFileThatHoldsNoKeyStopsTheRunBeforeTheLaunch) {
    useProbe();
    _options.frames = 2;
    // Needed here because the key must exist before the run, and the fixture has only removed the
    // folder.
    fs::create_directories(_folder);
    // The stream that writes this file is a temporary, closed at the end of its statement, so the
    // text is on disk before the runner reads it.
    const fs::path key = _folder / "purchase.pem";
    { std::ofstream(key) << "not a key"; }
    _options.purchaseKeyPath = key.string();
    host::HeadlessRunner runner(_options);
    EXPECT_EQ(runner.run(), 1);
    // A refused launch also ends with 1, but it would have counted one launch. The zero tells the
    // two cases apart.
    EXPECT_EQ(_journal.launches, 0);
    EXPECT_TRUE(_log.contains("holds no private key"));
}

}  // namespace

namespace {

TEST_F(HeadlessRunnerTest, AScriptCallsTheApplicationByNameAndWaitsForANodeToAppear) {
    useProbe();
    // Has to stay above the frames the script uses, including the full kCallWaitFrames spent on
    // "shut". A lower limit would end the run before the last steps.
    _options.frames = 20000;
    host::HeadlessRunner runner(_options);
    std::vector<std::string> calls;
    // Rises for "open" alone, because the handler's || stops at any other name. The first two
    // requests are refused at 1 and 2, and the third is taken.
    int asked = 0;
    runner.setCallHandler([&](const std::string& name, const std::vector<int>& args) {
        // "open" is taken the third time it is asked.
        if (name != "open" || ++asked < 3) return false;
        std::string call = name;
        for (int arg : args) call += " " + std::to_string(arg);
        calls.push_back(call);
        return true;
    });
    runner.setScript(
        host::RunnerScript::parse("call open 2 -5\n"
                                  "call shut\n"
                                  "wait name okButton\n"
                                  "wait name nowhere 7\n"
                                  "stop\n"));

    ASSERT_EQ(runner.run(), 0);
    // A single entry, although "open" was offered three times: once taken, a call is not repeated.
    // The negative argument arrives with its sign.
    EXPECT_EQ(calls, (std::vector<std::string>{"open 2 -5"}));
    EXPECT_TRUE(_log.contains("nothing answers shut"));
    EXPECT_TRUE(_log.contains("no nowhere appeared"));
    // Two frames until the call is taken, one for the button, the missing
    // node waited for 7, the unknown call asked as long as a call may wait.
    EXPECT_EQ(runner.framesRun(), 2 + 1 + 7 + host::ScriptCommand::kCallWaitFrames);
}

}  // namespace

namespace {

// A scene with a touch-recording node at each name given, hidden as asked;
// "hidden parent" holds "inner".
class HiddenNodesApplication : public engine::Application {
public:
    explicit HiddenNodesApplication(std::vector<std::string>& touched) : _touched(touched) {}
    bool applicationLaunched() override {
        engine::Scene* scene = engine::Scene::create();
        // The top nodes stand 200 or more apart and are 40 wide, so a touch aimed at one cannot
        // land on another.
        engine::Node* shut = add(scene, "shut", 10, engine::Vec2(100, 100));
        shut->setVisible(false);
        engine::Node* parent = add(scene, "hidden parent", 11, engine::Vec2(300, 100));
        parent->setVisible(false);
        // Visible itself and hidden through its parent alone, which checks that the runner looks
        // at the ancestors too. Its tag path is 11/3.
        add(parent, "inner", 3, engine::Vec2(100, 100));
        add(scene, "open", 12, engine::Vec2(600, 100));
        engine::Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationEnteredBackground() override {}
    void applicationEnteringForeground() override {}

private:
    // Returns the node so that the caller can hide it or use it as a parent. The listener does not
    // look at visibility; it records each touch that falls inside the node.
    engine::Node* add(engine::Node* parent, const std::string& name, int tag, const engine::Vec2& position) {
        engine::Node* node = engine::Node::create();
        node->setName(name);
        node->setContentSize(engine::Size(40, 20));
        node->setPosition(position);
        parent->addChild(node, 0, tag);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Whatever lands on the node, shown or not.
        listener->onTouchBegan = [this, node, name](engine::Touch* touch, engine::Event*) {
            engine::Vec2 local = node->convertToNodeSpace(touch->getLocation());
            bool inside = local.x >= 0 && local.y >= 0 && local.x <= 40 && local.y <= 20;
            if (inside) _touched.push_back(name);
            return inside;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }
    std::vector<std::string>& _touched;
};

TEST_F(HeadlessRunnerTest, AScriptedTouchOnAHiddenNodeOrUnderAHiddenParentIsLoggedAndNotMade) {
    std::vector<std::string> touched;
    host::setApplicationFactory([&touched] { return std::make_unique<HiddenNodesApplication>(touched); });
    _options.frames = 50;
    host::HeadlessRunner runner(_options);
    runner.setScript(
        host::RunnerScript::parse("frames 1\n"
                                  "touch name shut\n"
                                  "touch name inner\n"
                                  "touch tags 11/3\n"
                                  "touch name open\n"
                                  "stop\n"));

    ASSERT_EQ(runner.run(), 0);
    // "open" is the counterpart that shows touches do arrive in this scene, so the absence of the
    // other names means something.
    EXPECT_EQ(touched, (std::vector<std::string>{"open"}));
    // Three refusals: "shut" by name, then "inner" once by name and once by tag path. The whole
    // log is printed if the count differs.
    EXPECT_EQ(_log.count("is hidden"), 3u) << _log.joined();
    EXPECT_TRUE(_log.contains("script line 2: the node is hidden"));
    EXPECT_TRUE(_log.contains("script line 4: the node is hidden"));
    EXPECT_EQ(_log.count("no such node"), 0u);
}

// Waits on the network until the clock reaches `until` (never when it is 0,
// always when it is negative).
class WaitingApplication : public engine::Application {
public:
    // Keeps a reference, not a copy, so the argument must be a variable that outlives the
    // application. A temporary would be gone before the first frame.
    explicit WaitingApplication(const double& until) : _until(until) {}
    bool applicationLaunched() override {
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        return true;
    }
    void applicationEnteredBackground() override {}
    void applicationEnteringForeground() override {}
    // Reads the process clock, which the test has replaced. With a start of s and a wait of 0.25
    // it answers true until the clock reaches s + 0.25.
    bool isWaitingOnNetwork() const override { return _until < 0 || engine::clock().now() < _until; }

private:
    const double& _until;
};

TEST_F(HeadlessRunnerTest, AFastRunWaitsOnTheNetworkInRealTimeAtMostOneFrameIntervalAFrame) {
    struct Case {
        const char* name;
        double waitFor;  // seconds from the start; 0 never, negative for ever
        double realSeconds;
    } cases[] = {
        {"nothing awaited: no real time passes", 0.0, 0.0},
        {"a reply after a quarter second: that long, not a frame more", 0.25, 0.25},
        {"a reply that never comes: paced, one interval a frame", -1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeapingClock clock;
        engine::ScopedClock scoped(clock);
        const double start = clock.now();
        // A positive wait becomes a point in time on this row's clock. 0 and -1 are markers for
        // the application and pass through unchanged.
        double until = c.waitFor > 0 ? start + c.waitFor : c.waitFor;
        // Captures a local of the loop by reference. The next row, or the fixture's destructor,
        // replaces the factory before it could be called again.
        host::setApplicationFactory([&until] { return std::make_unique<WaitingApplication>(until); });
        _options.frames = 60;
        host::HeadlessRunner runner(_options);

        ASSERT_EQ(runner.run(), 0);
        EXPECT_EQ(runner.framesRun(), 60);
        // A wait of 0.25 seconds is 15 frames of 1/60, after which the other 45 take no time;
        // waiting for ever gives 60/60, or 1 second. The tolerance is well below one interval of
        // about 0.0167, so a single extra paced frame would fail.
        EXPECT_NEAR(clock.now() - start, c.realSeconds, 0.002);
    }
}

}  // namespace
