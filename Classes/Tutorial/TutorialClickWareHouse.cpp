#include "Tutorial/TutorialClickWareHouse.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/UIScene.h"

using namespace guidescreens;

TutorialClickWareHouse* TutorialClickWareHouse::create() { return engine::createAndInit<TutorialClickWareHouse>(); }

void TutorialClickWareHouse::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showWareHouseAnimalLayer();
}
