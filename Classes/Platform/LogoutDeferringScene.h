#pragma once
// A scene that puts a publisher logout off while it loads (the battle
// scene): checkLoadingState answers true while its loading layer is shown
// and the scene remembers that answer; when its loading ends it calls
// ThirdPartySDKManager::logout again.

class LogoutDeferringScene {
public:
    virtual ~LogoutDeferringScene() = default;
    virtual bool checkLoadingState() = 0;
};
