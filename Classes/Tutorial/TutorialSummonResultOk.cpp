/*
 * Forwards the guide's press to the OK handler of the summon results on the second page, if they
 * are there.
 */
#include "Tutorial/TutorialSummonResultOk.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialSummonResultOk* TutorialSummonResultOk::create() { return engine::createAndInit<TutorialSummonResultOk>(); }

void TutorialSummonResultOk::act(engine::Ref*) {
    if (auto* results = screenAt<SummonResultGuideTarget>(kSecondPage)) results->okPress(nullptr);
}
