#include "Tutorial/TutorialClickEquip.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialClickEquip* TutorialClickEquip::create() { return engine::createAndInit<TutorialClickEquip>(); }

void TutorialClickEquip::act(engine::Ref*) {
    if (auto* detail = screenAt<AnimalDetailGuideTarget>(kDialog)) detail->equipPanelPress();
}
