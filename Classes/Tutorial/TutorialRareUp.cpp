/*
 * Forwards the press to the rare upgrade of the animal detail dialog, and does nothing if that
 * dialog is not open.
 */
#include "Tutorial/TutorialRareUp.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialRareUp* TutorialRareUp::create() { return engine::createAndInit<TutorialRareUp>(); }

void TutorialRareUp::act(engine::Ref*) {
    if (auto* detail = screenAt<AnimalDetailGuideTarget>(kDialog)) detail->rareUpgradePress();
}
