#include "Tutorial/TutorialCloseCampfire.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/BattleGroup/ChallengeLayer.h"

using namespace guidescreens;

TutorialCloseCampfire* TutorialCloseCampfire::create() { return engine::createAndInit<TutorialCloseCampfire>(); }

void TutorialCloseCampfire::act(engine::Ref*) {
    if (auto* challenges = screenAt<ChallengeLayer>(kSecondPage)) challenges->closePress(nullptr);
}
