#include "Tutorial/TutorialClickUpgrade.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialClickUpgrade* TutorialClickUpgrade::create() { return engine::createAndInit<TutorialClickUpgrade>(); }

void TutorialClickUpgrade::act(engine::Ref*) {
    if (auto* detail = screenAt<AnimalDetailGuideTarget>(kDialog)) detail->upgradePress();
}
