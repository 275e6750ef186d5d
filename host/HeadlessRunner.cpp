/*
 * Runs the game without a display: command line text becomes RunnerOptions, the constructor builds
 * the simulated host, and run() takes the application from set-up through its frame loop to
 * teardown. Each turn of the loop checks for a stop, feeds due script commands and the input hook,
 * advances the director by one frame and then paces itself. Script progress lives in members
 * between frames, because a tap, a wait or an unanswered call takes more than one frame to finish.
 * Host, storage and view must be installed before the application is created, and tearDown() takes
 * them away again after a failed start as well as a normal end.
 */
#include "host/HeadlessRunner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/controls/TextInput.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "host/ApplicationFactory.h"
#include "host/FileProtectedStorage.h"
#include "host/HostClasses.h"
#include "host/PurchaseSigner.h"
#include "host/SimulatedHost.h"
#include "host/SimulatedPlatform.h"

namespace host {

namespace {

const char* kTag = "runner";
constexpr double kFrameSeconds = 1.0 / 60.0;
// How often a fast run asks whether the wait on the network is over.
constexpr double kWaitSlice = 0.001;

// Takes the whole text as one decimal number within low and high, and writes out only on success.
// The end pointer must reach the terminator, so "640x2" fails at the x, and errno is cleared first
// because strtol only sets it, on overflow for instance.
bool parseLong(const std::string& text, long low, long high, long* out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high) return false;
    *out = value;
    return true;
}

// The node and every parent visible.
bool shownOnScreen(const engine::Node* node) {
    // A null node would count as shown, so the caller checks for null first.
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Tests the node before its children and finishes one child's subtree before the next, so with
// duplicate names the first in that order wins.
engine::Node* findDepthFirst(engine::Node* node, const std::string& name) {
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren().snapshot())
        if (engine::Node* found = findDepthFirst(child, name)) return found;
    return nullptr;
}

}  // namespace

// One flag for the whole process, as the static interrupt() has no runner to reach. setUp() clears
// it, so a request made before run() is dropped.
std::atomic<bool> HeadlessRunner::_interrupted{false};

// The defaults quoted in this text are written by hand and must be kept in step with RunnerOptions
// and defaultWritablePath().
std::string runnerUsage() {
    return "usage: game_runner [--size WIDTHxHEIGHT] [--frames N] [--fast] [--fixed-step] [--writable PATH]\n"
           "                   [--script FILE] [--purchase-key FILE]\n"
           "  --size      frame size in pixels (default 1136x640)\n"
           "  --frames    frames to run (default: until the game stops)\n"
           "  --fast      run frames as fast as possible, each 1/60 s of game time; a frame that\n"
           "              finds the game waiting on the network waits for it in real time\n"
           "  --fixed-step  sixty frames a second, each exactly 1/60 s of game time\n"
           "  --writable  writable data folder (default $HOME/.cache/pelmoran)\n"
           "  --script    scripted input, one command a line\n"
           "  --purchase-key  PEM private key the simulated billing signs with (default: a fresh one)\n";
}

std::string defaultWritablePath() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; otherwise the path would start at the file system root. The
    // fallback carries the user id, so different users get different folders.
    if (home && *home) return std::string(home) + "/.cache/pelmoran/";
    return "/tmp/pelmoran-" + std::to_string(::getuid()) + "/";
}

bool parseRunnerArguments(const std::vector<std::string>& args, RunnerOptions* options, std::string* error,
                          bool* help) {
    if (help) *help = false;
    // Parsing fills a local copy, so a bad argument leaves the caller's options untouched. When an
    // option is repeated, the last one wins.
    RunnerOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that needs a value but comes last matches none of the value branches and ends
        // in the final else as incomplete.
        bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after a help request, so a later bad argument still makes the result
            // false with help already set.
            if (help) *help = true;
        } else if (arg == "--fast") {
            parsed.fast = true;
        } else if (arg == "--fixed-step") {
            parsed.fixedStep = true;
        } else if (arg == "--size" && hasValue) {
            const std::string& value = args[++i];
            // Splits at the first x: "1136x640" gives x = 4, width 1136 and height 640. A missing
            // side leaves an empty text, which parseLong refuses.
            std::size_t x = value.find('x');
            long width = 0, height = 0;
            if (x == std::string::npos || !parseLong(value.substr(0, x), 1, 16384, &width) ||
                !parseLong(value.substr(x + 1), 1, 16384, &height)) {
                *error = "bad --size " + value;
                return false;
            }
            parsed.width = static_cast<int>(width);
            parsed.height = static_cast<int>(height);
        } else if (arg == "--frames" && hasValue) {
            // Zero is allowed and means launch and tear down without running a frame. The
            // unlimited default of -1 cannot be given here, only left in place.
            if (!parseLong(args[++i], 0, 1000000000L, &parsed.frames)) {
                *error = "bad --frames " + args[i];
                return false;
            }
        } else if (arg == "--writable" && hasValue) {
            parsed.writablePath = args[++i];
        } else if (arg == "--script" && hasValue) {
            parsed.scriptPath = args[++i];
        } else if (arg == "--purchase-key" && hasValue) {
            parsed.purchaseKeyPath = args[++i];
        } else {
            *error = "unknown or incomplete argument " + arg;
            return false;
        }
    }
    *options = std::move(parsed);
    return true;
}

HeadlessRunner::HeadlessRunner(RunnerOptions options) : _options(std::move(options)) {
    // The default has to be filled in before the next line, since back() on an empty string is
    // undefined.
    if (_options.writablePath.empty()) _options.writablePath = defaultWritablePath();
    if (_options.writablePath.back() != '/') _options.writablePath += '/';
    // Made here so that callers can script methods before run(); theirs
    // replace the defaults.
    makeHost();
}

void HeadlessRunner::makeHost() {
    std::shared_ptr<PurchaseSigner> signer;
    // A null signer alone is ambiguous: it stands both for no key asked for and for a key file
    // that did not load. The flag tells them apart, and setUp() turns it into a failed run, as the
    // constructor has no result to report it with.
    _purchaseKeyFailed = false;
    if (!_options.purchaseKeyPath.empty()) {
        signer = PurchaseSigner::fromPrivateKeyFile(_options.purchaseKeyPath);
        _purchaseKeyFailed = signer == nullptr;
    }
    _host = std::make_unique<SimulatedHost>();
    // The platform is built on a reference to the host, so the host is made first and, in
    // tearDown(), destroyed last.
    _platform = std::make_unique<SimulatedPlatform>(*_host, std::move(signer));
}

// Covers a runner that was never run, which still holds the host from its constructor. After run()
// the members are already empty and this does nothing.
HeadlessRunner::~HeadlessRunner() { tearDown(); }

void HeadlessRunner::setScript(RunnerScript script) {
    _script = std::move(script);
    // Keeps setUp() from loading the script file named in the options over this one.
    _haveScript = true;
    _cursor = 0;
}

void HeadlessRunner::interrupt() { _interrupted = true; }

engine::Node* HeadlessRunner::findByName(const std::string& name) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? findDepthFirst(scene, name) : nullptr;
}

// Each tag picks a direct child of the node found so far: {3, 7} is child 7 of the scene's child
// 3. An empty path gives null, not the scene.
engine::Node* HeadlessRunner::findByTags(const std::vector<int>& tags) {
    engine::Node* node = engine::Director::getInstance()->getRunningScene();
    for (int tag : tags) {
        if (!node) return nullptr;
        node = node->getChildByTag(tag);
    }
    return tags.empty() ? nullptr : node;
}

bool HeadlessRunner::setUp() {
    _interrupted = false;
    // The script is loaded before anything is installed, so an unreadable one fails the run early.
    if (!_haveScript && !_options.scriptPath.empty()) {
        RunnerScript script;
        if (!RunnerScript::load(_options.scriptPath, &script)) return false;
        setScript(std::move(script));
    }

    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.createDirectory(_options.writablePath)) {
        engine::logPrint(engine::LogPriority::Error, kTag, "cannot create writable path %s",
                         _options.writablePath.c_str());
        return false;
    }
    files.setWritablePath(_options.writablePath);

    // tearDown() destroys the host, so a second run() gets a new one here, without the methods
    // registered on the first.
    if (!_host) makeHost();
    if (_purchaseKeyFailed) return false;
    setHost(_host.get());
    // The storage keeps its data under the writable path, so the folder has to exist by now.
    _storage = std::make_unique<FileProtectedStorage>(_options.writablePath);
    setProtectedStorage(_storage.get());

    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::createWithRect(
        "Pelmoran", engine::Rect(0, 0, static_cast<float>(_options.width), static_cast<float>(_options.height)));
    if (!view) return false;
    director->setOpenGLView(view);
    return true;
}

void HeadlessRunner::tearDown() {
    // The scene goes before the application whose members its callbacks may use.
    if (_application || _host) engine::Director::getInstance()->reset();
    _application.reset();
    if (_host) {
        // Another host may have been installed meanwhile; only our own is uninstalled, and that
        // happens before it is destroyed.
        if (currentHost() == _host.get()) setHost(nullptr);
        _platform.reset();
        _host.reset();
    }
    if (_storage) {
        setProtectedStorage(nullptr);
        _storage.reset();
    }
}

bool HeadlessRunner::touch(engine::Node* node, int line) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!node || !view) {
        engine::logPrint(engine::LogPriority::Warn, kTag, "script line %d: no such node", line);
        return false;
    }
    // A player cannot tap what is not on the screen (a locked switch, say).
    if (!shownOnScreen(node)) {
        engine::logPrint(engine::LogPriority::Warn, kTag, "script line %d: the node is hidden, not touched", line);
        return false;
    }
    // Aims at the middle of the node in its own coordinates, then converts to world space: a 200
    // by 80 node is touched at its local (100, 40).
    const engine::Size& size = node->getContentSize();
    engine::Vec2 point = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    // Every touch gets a new id, and the release in feedScript() reuses it so that both phases
    // belong to one touch.
    ++_touchId;
    view->dispatchTouch(engine::TouchPhase::Began, _touchId, point);
    _releasePending = true;
    // The point is stored rather than the node, because the touch may lead to the node's removal
    // before the release comes.
    _releaseX = point.x;
    _releaseY = point.y;
    return true;
}

// First finishes what earlier frames left open, in the order release, call, named wait, and then
// runs commands until one has to wait. Commands that need no wait all run before the same frame.
// True also covers an exhausted script, so the run goes on without input.
bool HeadlessRunner::feedScript() {
    using Kind = ScriptCommand::Kind;
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // The finger lifts on the call after the one that pressed it, so at least one frame sees the
    // touch held down.
    if (_releasePending) {
        _releasePending = false;
        if (view) view->dispatchTouch(engine::TouchPhase::Ended, _touchId, engine::Vec2(_releaseX, _releaseY));
    }
    if (_pendingCall) {
        // The handler is asked before the counter drops, so an answer on the last permitted frame
        // still counts. Giving up only logs, and the script continues with the next command.
        if (_callHandler && _callHandler(_pendingCall->name, _pendingCall->tags)) {
            _pendingCall = nullptr;
        } else if (--_callFramesLeft <= 0) {
            engine::logPrint(engine::LogPriority::Warn, kTag, "script line %d: nothing answers %s", _pendingCall->line,
                             _pendingCall->name.c_str());
            _pendingCall = nullptr;
        } else {
            return true;
        }
    }
    if (!_waitName.empty()) {
        engine::Node* found = findByName(_waitName);
        // Only the node's own flag is looked at here, whereas touch() needs every parent visible
        // too. With 3 frames allowed, the name is looked up on three successive calls before the
        // wait is given up.
        if (found && found->isVisible()) {
            _waitName.clear();
        } else if (--_waitNameFrames <= 0) {
            engine::logPrint(engine::LogPriority::Warn, kTag, "script: no %s appeared", _waitName.c_str());
            _waitName.clear();
        } else {
            return true;
        }
    }
    // Any state that needs a later frame ends the loop. A touch that found no target leaves no
    // release pending, so the next command runs at once.
    while (_waitFrames == 0 && _waitName.empty() && !_pendingCall && !_releasePending &&
           _cursor < _script.commands().size()) {
        const ScriptCommand& command = _script.commands()[_cursor++];
        switch (command.kind) {
            case Kind::Frames:
                // With 3 here, run() steps three frames, counting down after each, before it calls
                // feedScript() again.
                _waitFrames = command.frames;
                break;
            case Kind::TouchName:
                touch(findByName(command.name), command.line);
                break;
            case Kind::TouchTags:
                touch(findByTags(command.tags), command.line);
                break;
            case Kind::Back:
                if (view) {
                    view->dispatchKey(engine::KeyCode::KEY_BACK, true);
                    view->dispatchKey(engine::KeyCode::KEY_BACK, false);
                }
                break;
            case Kind::Type:
                if (!engine::TextInput::typeText(command.text))
                    engine::logPrint(engine::LogPriority::Warn, kTag, "script line %d: the keyboard is closed",
                                     command.line);
                break;
            case Kind::Delete:
                if (!engine::TextInput::deleteBackward())
                    engine::logPrint(engine::LogPriority::Warn, kTag, "script line %d: the keyboard is closed",
                                     command.line);
                break;
            case Kind::Return:
                if (!engine::TextInput::pressReturn())
                    engine::logPrint(engine::LogPriority::Warn, kTag, "script line %d: the keyboard is closed",
                                     command.line);
                break;
            case Kind::Background:
                _application->applicationEnteredBackground();
                break;
            case Kind::Foreground:
                _application->applicationEnteringForeground();
                break;
            case Kind::Call:
                // The application may not be ready yet (still loading): ask
                // again each frame for a while.
                if (!_callHandler || !_callHandler(command.name, command.tags)) {
                    // Points into the script's own command list, so that list must not change
                    // while the call is pending. The cursor has already moved past the command.
                    _pendingCall = &command;
                    _callFramesLeft = ScriptCommand::kCallWaitFrames;
                    return true;
                }
                break;
            case Kind::WaitName:
                _waitName = command.name;
                _waitNameFrames = command.frames;
                break;
            case Kind::Stop:
                return false;
        }
    }
    return true;
}

// Game time must not race past a reply or a download still on its way: the
// frame waits for it in real time, at most one frame interval, so a wait
// that never ends still lets the run go on at the paced rate.
void HeadlessRunner::waitOnNetwork(double interval) {
    engine::Clock& clock = engine::clock();
    const double deadline = clock.now() + interval;
    while (_application->isWaitingOnNetwork()) {
        // Sleeps in short slices so that the end of the wait is noticed early; the last slice is
        // cut to what is left before the deadline. When nothing is awaited, no time is spent.
        const double left = deadline - clock.now();
        if (left <= 0) return;
        clock.sleepFor(left < kWaitSlice ? left : kWaitSlice);
    }
}

int HeadlessRunner::run() {
    // A failed set-up may have installed some parts already, so it is torn down like a full run.
    if (!setUp()) {
        tearDown();
        return 1;
    }
    _application = createApplication();
    if (!_application || !_application->applicationLaunched()) {
        engine::logPrint(engine::LogPriority::Error, kTag, "the application did not launch");
        tearDown();
        return 1;
    }

    engine::Director* director = engine::Director::getInstance();
    engine::Clock& clock = engine::clock();
    // The time the next frame is due. It advances by whole intervals instead of restarting from
    // the current time, so small sleep errors do not add up.
    double next = clock.now();
    _framesRun = 0;
    while (_options.frames < 0 || _framesRun < _options.frames) {
        if (_interrupted || _application->isStopRequested()) break;
        // While a frame wait counts down, neither the script nor the input hook runs.
        if (_waitFrames == 0) {
            if (!feedScript()) break;
            if (_inputHook) _inputHook();
        }
        // Read anew each frame, so a changed interval takes effect at once; zero or less falls
        // back to a sixtieth of a second.
        double interval = director->getAnimationInterval() > 0.0 ? director->getAnimationInterval() : kFrameSeconds;
        // Fast is tested first and wins when both it and the fixed step are set.
        if (_options.fast) {
            waitOnNetwork(interval);
            director->stepFrame(static_cast<float>(interval));
        } else if (_options.fixedStep) {
            director->stepFrame(static_cast<float>(interval));
        } else {
            director->mainLoop();
        }
        ++_framesRun;
        if (_waitFrames > 0) --_waitFrames;
        if (!_options.fast) {
            next += interval;
            double now = clock.now();
            // With an interval of about 17 ms, a frame 5 ms late skips the sleep and keeps the
            // schedule, so the following frames catch up. One 40 ms late starts the schedule again
            // from now.
            if (next > now)
                clock.sleepFor(next - now);
            else if (now - next > interval)
                next = now;  // fell behind: no burst of catch-up frames
        }
    }
    engine::logPrint(engine::LogPriority::Info, kTag, "ran %ld frames", _framesRun);
    tearDown();
    return 0;
}

}  // namespace host
