#include "UIScene/GameStateHooks.h"

#include "Tutorial/TutorialManager.h"

namespace {

TutorialManager* tutorial() { return TutorialManager::getInstance(); }

class StandInGameHooks : public GameStateHooks {
public:
    void resetTutorialPlist() override { tutorial()->resetPlist(); }
    void resetTutorialManager() override { tutorial()->resetTutorialManager(); }
    bool isTutorialRunning() override { return tutorial()->getIsTutorialRunning(); }
    void startTutorialPage() override { tutorial()->startTutorialPage(); }
    void checkTutorialForActiveFlag(int trigger) override { tutorial()->checkTutorialForActiveFlag(trigger); }
    // The hook names the branch first, the manager the trigger id.
    void checkTutorialForActiveFlag(int branch, int trigger) override {
        // A call with (2, 7) reaches the manager as (7, 2). Both are ints, so the compiler would
        // not notice a wrong order.
        tutorial()->checkTutorialForActiveFlag(trigger, branch);
    }
    void startBossTutorialStep(int bossDialogId) override { tutorial()->startBossTutorialStep(bossDialogId); }
    void startRiftTutorialStep() override { tutorial()->startRiftTutorialStep(); }
    void startMaterialTutorialStep() override { tutorial()->startMaterialTutorialStep(); }
    void startEliteTutorialStep() override { tutorial()->startEliteTutorialStep(); }
    void startDuelTutorialPage() override { tutorial()->startDuelTutorialPage(); }
};

// Not owned: whoever sets an object must set null again before destroying it.
GameStateHooks* g_hooks = nullptr;

}  // namespace

GameStateHooks& gameStateHooks() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static StandInGameHooks standIn;
    return g_hooks ? *g_hooks : standIn;
}

void setGameStateHooks(GameStateHooks* hooks) { g_hooks = hooks; }
