#include "Tutorial/TutorialClickGoldLabel.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/UIScene.h"

using namespace guidescreens;

TutorialClickGoldLabel* TutorialClickGoldLabel::create() { return engine::createAndInit<TutorialClickGoldLabel>(); }

void TutorialClickGoldLabel::act(engine::Ref*) {
    if (auto* hub = runningSceneAs<UIScene>()) hub->showSummonLayer(1);
}
