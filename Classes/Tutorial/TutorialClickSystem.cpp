#include "Tutorial/TutorialClickSystem.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/UIScene.h"

using namespace guidescreens;

TutorialClickSystem* TutorialClickSystem::create() { return engine::createAndInit<TutorialClickSystem>(); }

void TutorialClickSystem::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showOptionSystemLayer();
}
