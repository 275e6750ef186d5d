/*
 * Forwards the guide's press to the animal detail open as a dialog, for slot 0; without one
 * nothing happens.
 */
#include "Tutorial/TutorialSkillUp.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialSkillUp* TutorialSkillUp::create() { return engine::createAndInit<TutorialSkillUp>(); }

void TutorialSkillUp::act(engine::Ref*) {
    if (auto* detail = screenAt<AnimalDetailGuideTarget>(kDialog)) detail->skillUpgradePress(0);
}
