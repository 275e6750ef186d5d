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
    // TutorialManager::startRiftTutorialStep, startMaterialTutorialStep (the
    // rift page and the material list; nothing while no tutorial is built)
    virtual void startRiftTutorialStep() {}
    virtual void startMaterialTutorialStep() {}
    // TutorialManager::startEliteTutorialStep (the elite map's first visit)
    virtual void startEliteTutorialStep() {}
    // TutorialManager::startDuelTutorialPage (the PvP hub's)
    virtual void startDuelTutorialPage() {}
};

// Never null. The caller keeps ownership; null restores the stand-in.
GameStateHooks& gameStateHooks();
void setGameStateHooks(GameStateHooks* hooks);
