#include "Tutorial/TutorialClickGate.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialClickGate* TutorialClickGate::create() { return engine::createAndInit<TutorialClickGate>(); }

void TutorialClickGate::act(engine::Ref*) {
    if (auto* magic = screenAt<MagicLayerGuideTarget>(kBasePage)) magic->summonPress(this);
}
