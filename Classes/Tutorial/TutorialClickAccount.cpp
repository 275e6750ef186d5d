#include "Tutorial/TutorialClickAccount.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialClickAccount* TutorialClickAccount::create() { return engine::createAndInit<TutorialClickAccount>(); }

void TutorialClickAccount::act(engine::Ref*) {
    if (auto* options = screenAt<OptionGuideTarget>(kSecondPage)) options->accountPress(this);
}
