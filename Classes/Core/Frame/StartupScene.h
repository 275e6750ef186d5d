#pragma once
// What the scene switch asks of the start-up scene. The start-up scene class
// derives from engine::Scene and from this; SceneManager recognises it by
// this base (isInitScene, needGameReset) and builds it through the factory
// registered with SceneManager::setStartupSceneFactory.

class StartupScene {
public:
    virtual ~StartupScene() = default;
    // Set before the switch: go straight to reloading the player status in
    // the current language over the connection that stays logged in.
    virtual void setReEnter(bool reEnter) = 0;
    virtual bool getReEnter() const = 0;
    // The start-up scene's own answer to the host's check (after the
    // connection test of SceneManager::needGameReset).
    virtual bool needReset() = 0;
};
