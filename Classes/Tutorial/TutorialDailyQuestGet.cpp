#include "Tutorial/TutorialDailyQuestGet.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialDailyQuestGet* TutorialDailyQuestGet::create() { return engine::createAndInit<TutorialDailyQuestGet>(); }

void TutorialDailyQuestGet::act(engine::Ref*) {
    if (auto* quests = screenAt<DailyQuestGuideTarget>(kSecondPage)) quests->getPress(0);
}
