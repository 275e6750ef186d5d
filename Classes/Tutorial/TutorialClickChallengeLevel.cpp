#include "Tutorial/TutorialClickChallengeLevel.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/BattleGroup/ChallengeLayer.h"

using namespace guidescreens;

TutorialClickChallengeLevel* TutorialClickChallengeLevel::create() {
    return engine::createAndInit<TutorialClickChallengeLevel>();
}

void TutorialClickChallengeLevel::act(engine::Ref* sender) {
    if (auto* challenges = screenAt<ChallengeLayer>(kSecondPage)) challenges->pressItem(tagOf(sender));
}
