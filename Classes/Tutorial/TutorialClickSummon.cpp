#include "Tutorial/TutorialClickSummon.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialClickSummon* TutorialClickSummon::create() { return engine::createAndInit<TutorialClickSummon>(); }

void TutorialClickSummon::act(engine::Ref*) {
    if (auto* summon = screenAt<SummonPageGuideTarget>(kBasePage)) summon->summonFreePress(this);
}
