#include "Tutorial/TutorialClickBattle.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/UIScene.h"

using namespace guidescreens;

TutorialClickBattle* TutorialClickBattle::create() { return engine::createAndInit<TutorialClickBattle>(); }

void TutorialClickBattle::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showBattleBaseLayer();
}
