#include "Tutorial/TutorialClickRuneEquip.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialClickRuneEquip* TutorialClickRuneEquip::create() { return engine::createAndInit<TutorialClickRuneEquip>(); }

void TutorialClickRuneEquip::act(engine::Ref*) {
    if (auto* material = screenAt<MaterialDetailGuideTarget>(kDialog)) material->equipPress(this);
}
