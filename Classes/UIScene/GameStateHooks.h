#pragma once
// What the start-up machine, the hub and the battle ask of the tutorial,
// which is not built yet: its tables, branch, page and trigger hooks. The
// tutorial registers one adapter with setGameStateHooks; until then a
// stand-in runs no tutorial and resets nothing. Main thread only.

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
    // TutorialManager::startEliteTutorialStep (the elite map's first visit)
    virtual void startEliteTutorialStep() {}
};

// Never null. The caller keeps ownership; null restores the stand-in.
GameStateHooks& gameStateHooks();
void setGameStateHooks(GameStateHooks* hooks);
