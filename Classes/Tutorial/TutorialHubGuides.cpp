/*
 * Turns presses on the guides into calls on the hub scene, which opens the screens itself. Most
 * guides override only act, so the hub call runs while the page is still up and the base closes it
 * afterwards. A scene that is null or not a UIScene makes the cast null, and the press then only
 * closes the page.
 */
#include "Tutorial/TutorialHubGuides.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/UIScene.h"

using namespace guidescreens;

TutorialClickAltar* TutorialClickAltar::create() { return engine::createAndInit<TutorialClickAltar>(); }

// Overrides limitPress rather than act because the close must come first; it therefore repeats the
// guard that the base would have run.
void TutorialClickAltar::limitPress(engine::Ref*) {
    if (!limitPressBase()) return;
    stopPage();
    // The page is gone: nothing of it is read from here on.
    if (auto* hub = sceneAs<UIScene>()) hub->showMagicLayer();
}

TutorialClickBattle* TutorialClickBattle::create() { return engine::createAndInit<TutorialClickBattle>(); }

void TutorialClickBattle::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showBattleBaseLayer();
}

TutorialClickCampaign* TutorialClickCampaign::create() { return engine::createAndInit<TutorialClickCampaign>(); }

void TutorialClickCampaign::act(engine::Ref*) {
    auto* hub = sceneAs<UIScene>();
    // With a child already under tag 11 the map is not opened again over it, yet the page still
    // closes.
    if (hub && !hub->getChildByTag(kSecondPage)) hub->showBattleLayer(0);
}

TutorialClickCampfire* TutorialClickCampfire::create() { return engine::createAndInit<TutorialClickCampfire>(); }

void TutorialClickCampfire::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showChallengeLayer();
}

TutorialClickDailyQuest* TutorialClickDailyQuest::create() { return engine::createAndInit<TutorialClickDailyQuest>(); }

void TutorialClickDailyQuest::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showDailyQuestLayer();
}

TutorialClickGoldLabel* TutorialClickGoldLabel::create() { return engine::createAndInit<TutorialClickGoldLabel>(); }

void TutorialClickGoldLabel::act(engine::Ref*) {
    // Asks the director for the running scene, where the other guides here ask the scene manager
    // for its now-scene.
    if (auto* hub = runningSceneAs<UIScene>()) hub->showSummonLayer(1);
}

TutorialClickHome* TutorialClickHome::create() { return engine::createAndInit<TutorialClickHome>(); }

void TutorialClickHome::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showHomeLayer();
}

TutorialClickSocial* TutorialClickSocial::create() { return engine::createAndInit<TutorialClickSocial>(); }

void TutorialClickSocial::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showSoicalLayer();
}

TutorialClickSystem* TutorialClickSystem::create() { return engine::createAndInit<TutorialClickSystem>(); }

void TutorialClickSystem::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showOptionSystemLayer();
}

TutorialClickWareHouse* TutorialClickWareHouse::create() { return engine::createAndInit<TutorialClickWareHouse>(); }

void TutorialClickWareHouse::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showWareHouseAnimalLayer();
}

TutorialLogIn* TutorialLogIn::create() { return engine::createAndInit<TutorialLogIn>(); }

// Like the other act overrides, it ignores the sender, so readsSenderTag stays false and the
// layout must name "limitPress" without a colon.
void TutorialLogIn::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showTotalLoginDialog();
}

TutorialGameCenter* TutorialGameCenter::create() { return engine::createAndInit<TutorialGameCenter>(); }

// No act override here: the inherited one is empty, so a press passes the guard and goes straight
// to the close.
TutorialSummonClose* TutorialSummonClose::create() { return engine::createAndInit<TutorialSummonClose>(); }
