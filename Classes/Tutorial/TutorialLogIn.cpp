/*
 * Opens the total-login dialog if the scene is a UIScene, and otherwise does nothing.
 */
#include "Tutorial/TutorialLogIn.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/UIScene.h"

using namespace guidescreens;

TutorialLogIn* TutorialLogIn::create() { return engine::createAndInit<TutorialLogIn>(); }

void TutorialLogIn::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showTotalLoginDialog();
}
