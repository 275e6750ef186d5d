#pragma once
// What the network facade asks of the scene switch and its system overlays.
// The scene manager implements this and registers itself with
// NetManager::setSceneEvents; until one is registered the facade uses a
// built-in stand-in that logs, keeps the overlay flag and resets the facade
// on a fatal error (see NetManager.h). Every call comes on the main thread.

// The kind of fatal error shown by the fatal-error dialog.
enum FatalDialogState {
    FATAL_DIALOG_NUMBER = 0,           // a server "errno" or a client-side code
    FATAL_DIALOG_MULTIPLE_LOGIN = 1,   // the account logged in elsewhere
    FATAL_DIALOG_KICK = 2,             // the server ended the login
    FATAL_DIALOG_CONNECTION_LOST = 3,  // the connection is lost
};

class NetSceneEvents {
public:
    virtual ~NetSceneEvents() = default;

    // Shows the fatal-error dialog. Unless the state is
    // FATAL_DIALOG_CONNECTION_LOST the implementation must reset the facade
    // (NetManager::resetNetManager): that empties the queues and puts the
    // transport's waiting state back to normal, so a kick is raised once.
    virtual void startFatalError(FatalDialogState state, int number) = 0;
    // Adds the connecting overlay when it is absent / removes it when present;
    // the facade calls these every second while the state lasts.
    virtual void showNetConnect() = 0;
    virtual void endNetConnect() = 0;
    // The hub's new-mail and friend notices (nothing when the hub is not running).
    virtual void playMailNotify() = 0;
    virtual void playFriendNotify() = 0;
    // Refreshes the hub's daily-quest page and top bar when the hub runs.
    virtual void checkQuestRedDot() = 0;
    // Redraws the hub's top bar when the hub is the current scene.
    virtual void updateNavigatorState() = 0;
};
