#include "Tutorial/TutorialCareerGet.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialCareerGet* TutorialCareerGet::create() { return engine::createAndInit<TutorialCareerGet>(); }

void TutorialCareerGet::act(engine::Ref*) {
    if (auto* achievements = screenAt<AchievementGuideTarget>(kSecondPage)) achievements->getPress(0);
}
