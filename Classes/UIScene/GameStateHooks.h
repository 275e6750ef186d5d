#pragma once
// The tutorial calls of screens written before the tutorial manager: the
// stand-in hands each to TutorialManager (Tutorial/), which new code calls
// directly. Tests may set their own. Main thread only.

class GameStateHooks {
public:
    virtual ~GameStateHooks() = default;
    // TutorialManager::resetPlist, resetTutorialManager
    virtual void resetTutorialPlist() = 0;
    virtual void resetTutorialManager() = 0;
    // TutorialManager::getIsTutorialRunning, startTutorialPage (tag 145)
    virtual bool isTutorialRunning() = 0;
    virtual void startTutorialPage() = 0;
    // TutorialManager::checkTutorialForActiveFlag, startBossTutorialStep (the
    // battle's hooks; nothing while no tutorial runs)
    virtual void checkTutorialForActiveFlag(int /*trigger*/) {}
    virtual void checkTutorialForActiveFlag(int /*branch*/, int /*trigger*/) {}
    virtual void startBossTutorialStep(int /*bossDialogId*/) {}
    // TutorialManager::startRiftTutorialStep (the rift page, while the rift
    // step is below 1)
    virtual void startRiftTutorialStep() {}
};

// Never null. The caller keeps ownership; null restores the stand-in.
GameStateHooks& gameStateHooks();
void setGameStateHooks(GameStateHooks* hooks);
