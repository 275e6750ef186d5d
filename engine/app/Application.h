#pragma once
// The application object the host drives: launch once, then background and
// foreground alternating. The game derives its own; the host (the headless
// runner here) owns the instance and calls the handlers on the main thread.

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application alive now, or null. The newest one wins while two
    // exist (tests), the previous one returns when the newest goes.
    static Application* getInstance();

    // Prepares the view and runs the first scene; false ends the process.
    virtual bool applicationLaunched() = 0;
    // The host activity went to the background.
    virtual void applicationEnteredBackground() = 0;
    // The host activity came back.
    virtual void applicationEnteringForeground() = 0;

    // True while the application waits on something outside its frames (a
    // server reply, a download): a host that runs frames faster than real
    // time waits in real time then. Default: never.
    virtual bool isWaitingOnNetwork() const { return false; }

    // Asks the host to end the main loop after the current frame.
    void requestStop() { _stopRequested = true; }
    bool isStopRequested() const { return _stopRequested; }

private:
    Application* _previous = nullptr;
    bool _stopRequested = false;
};

}  // namespace engine
