#include "Tutorial/TutorialClickLevelPadGo.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/BattleGroup/StageLayer.h"

using namespace guidescreens;

TutorialClickLevelPadGo* TutorialClickLevelPadGo::create() { return engine::createAndInit<TutorialClickLevelPadGo>(); }

void TutorialClickLevelPadGo::act(engine::Ref*) {
    if (auto* stage = screenAt<StageLayer>(kSecondPage)) stage->battlePress(this);
}
