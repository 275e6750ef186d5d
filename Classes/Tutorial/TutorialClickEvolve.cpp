#include "Tutorial/TutorialClickEvolve.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialClickEvolve* TutorialClickEvolve::create() { return engine::createAndInit<TutorialClickEvolve>(); }

void TutorialClickEvolve::act(engine::Ref*) {
    if (auto* detail = screenAt<AnimalDetailGuideTarget>(kDialog)) detail->starUpgradePress();
}
