#include "Tutorial/TutorialClickCareer.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialClickCareer* TutorialClickCareer::create() { return engine::createAndInit<TutorialClickCareer>(); }

void TutorialClickCareer::act(engine::Ref*) {
    if (auto* quests = screenAt<DailyQuestGuideTarget>(kSecondPage)) quests->achievementPress(this);
}
