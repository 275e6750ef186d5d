#include "Tutorial/TutorialClickHome.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/UIScene.h"

using namespace guidescreens;

TutorialClickHome* TutorialClickHome::create() { return engine::createAndInit<TutorialClickHome>(); }

void TutorialClickHome::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showHomeLayer();
}
