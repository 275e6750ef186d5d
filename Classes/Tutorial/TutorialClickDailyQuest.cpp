#include "Tutorial/TutorialClickDailyQuest.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/UIScene.h"

using namespace guidescreens;

TutorialClickDailyQuest* TutorialClickDailyQuest::create() { return engine::createAndInit<TutorialClickDailyQuest>(); }

void TutorialClickDailyQuest::act(engine::Ref*) {
    if (auto* hub = sceneAs<UIScene>()) hub->showDailyQuestLayer();
}
