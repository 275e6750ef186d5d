#include "Tutorial/TutorialClickCampfire.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/UIScene.h"

using namespace guidescreens;

TutorialClickCampfire* TutorialClickCampfire::create() { return engine::createAndInit<TutorialClickCampfire>(); }

void TutorialClickCampfire::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showChallengeLayer();
}
