#pragma once
// What the start-up machine, the hub and the battle ask of modules that are
// not built yet: the rift team's hit points, the
// adventure record's back targets, and the tutorial's tables, branch, page
// and trigger hooks. Those modules register one adapter with setGameStateHooks; until
// then a stand-in logs the lists, runs no tutorial and resets nothing. Main
// thread only.

#include "engine/base/Variant.h"

class GameStateHooks {
public:
    virtual ~GameStateHooks() = default;
    // RiftManager::loadTeamRiftInfo
    virtual void loadTeamRiftInfo(engine::VariantMap& reply) = 0;
    // AdventureManager::resetAdvBack
    virtual void resetAdvBack() = 0;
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
};

// Never null. The caller keeps ownership; null restores the stand-in.
GameStateHooks& gameStateHooks();
void setGameStateHooks(GameStateHooks* hooks);
