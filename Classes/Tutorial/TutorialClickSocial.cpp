#include "Tutorial/TutorialClickSocial.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/UIScene.h"

using namespace guidescreens;

TutorialClickSocial* TutorialClickSocial::create() { return engine::createAndInit<TutorialClickSocial>(); }

void TutorialClickSocial::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showSoicalLayer();
}
