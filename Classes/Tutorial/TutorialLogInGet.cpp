/*
 * Forwards the press to the claim of the bonus dialog with this guide as sender; with no such
 * dialog open, nothing is claimed.
 */
#include "Tutorial/TutorialLogInGet.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialLogInGet* TutorialLogInGet::create() { return engine::createAndInit<TutorialLogInGet>(); }

void TutorialLogInGet::act(engine::Ref*) {
    if (auto* bonus = screenAt<TotalBonusGuideTarget>(kDialog)) bonus->claimPress(this);
}
