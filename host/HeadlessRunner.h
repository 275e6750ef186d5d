#pragma once
// The headless runner: makes the view with the frame size asked for, sets
// the writable path, installs the simulated host and the protected storage,
// drives the application's launch and then runs frames at the director's
// frame interval (60 per second) or as fast as it can, for a number of
// frames or until the application (or a script, or an interrupt) asks to
// stop. Scripted input (RunnerScript) is fed in between frames. Main thread
// only.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/RunnerScript.h"

namespace engine {
class Application;
class Node;
}  // namespace engine

namespace host {

class FileProtectedStorage;
class SimulatedHost;
class SimulatedPlatform;

struct RunnerOptions {
    int width = 1136;
    int height = 640;
    std::string writablePath;  // empty: defaultWritablePath()
    long frames = -1;          // below 0: until asked to stop
    // No pacing; every frame advances one frame interval. While the
    // application waits on the network a frame waits for it in real time,
    // up to one interval.
    bool fast = false;
    bool fixedStep = false;  // paced, but every frame advances exactly one frame interval
    std::string scriptPath;  // empty: no script
    // PEM private key the simulated billing signs purchases with; empty: a
    // fresh key pair for the run.
    std::string purchaseKeyPath;
};

// "--size WxH", "--frames N", "--fast", "--fixed-step", "--writable PATH", "--script FILE",
// "--purchase-key FILE", "--help". False with a message for anything else.
bool parseRunnerArguments(const std::vector<std::string>& args, RunnerOptions* options, std::string* error,
                          bool* help = nullptr);
std::string runnerUsage();
// $HOME/.cache/pelmoran/, or a folder in /tmp without a home.
std::string defaultWritablePath();

class HeadlessRunner {
public:
    explicit HeadlessRunner(RunnerOptions options);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Replaces the script named in the options.
    void setScript(RunnerScript script);
    // What a script's "call NAME args" runs; false when it knows no NAME.
    using CallHandler = std::function<bool(const std::string& name, const std::vector<int>& args)>;
    void setCallHandler(CallHandler handler) { _callHandler = std::move(handler); }
    // Runs after each frame's scripted input, before the frame: a screen a
    // tap opened can close within that frame when its reply is already in.
    void setInputHook(std::function<void()> hook) { _inputHook = std::move(hook); }
    // The host the application talks to; tests register methods on it
    // before run().
    SimulatedHost& simulatedHost() { return *_host; }
    // The phone's services on that host (billing, games service, Facebook,
    // publisher SDK, notifications), answering like a signed-in phone.
    SimulatedPlatform& simulatedPlatform() { return *_platform; }

    // 0 after a normal end; 1 when the set-up or the launch failed. Leaves
    // the director reset and the host and storage uninstalled.
    int run();
    long framesRun() const { return _framesRun; }

    // Safe from a signal handler: the loop ends after the current frame.
    static void interrupt();

    // The first node named name under the running scene (depth first), or
    // the node at the end of a path of child tags; null when absent.
    static engine::Node* findByName(const std::string& name);
    static engine::Node* findByTags(const std::vector<int>& tags);

private:
    bool setUp();
    void makeHost();
    void tearDown();
    // Runs due commands; false when the script asked to stop.
    bool feedScript();
    // Logs and touches nothing when the node is missing or hidden (itself or
    // a parent).
    bool touch(engine::Node* node, int line);
    void waitOnNetwork(double interval);

    RunnerOptions _options;
    RunnerScript _script;
    bool _haveScript = false;
    std::size_t _cursor = 0;
    long _waitFrames = 0;
    // A "wait name" in progress: the name and the frames left.
    std::string _waitName;
    long _waitNameFrames = 0;
    CallHandler _callHandler;
    std::function<void()> _inputHook;
    // A call the application did not take yet, asked again each frame.
    const ScriptCommand* _pendingCall = nullptr;
    long _callFramesLeft = 0;
    bool _releasePending = false;
    float _releaseX = 0.0f;
    float _releaseY = 0.0f;
    int _touchId = 0;
    long _framesRun = 0;
    std::unique_ptr<SimulatedHost> _host;
    std::unique_ptr<SimulatedPlatform> _platform;
    bool _purchaseKeyFailed = false;
    std::unique_ptr<engine::Application> _application;
    std::unique_ptr<FileProtectedStorage> _storage;
    static std::atomic<bool> _interrupted;
};

}  // namespace host
