/*
 * Forwards the press to the team builder's leader selection with this guide as sender, and does
 * nothing when that screen is not up.
 */
#include "Tutorial/TutorialLeaderIcon.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"

using namespace guidescreens;

TutorialLeaderIcon* TutorialLeaderIcon::create() { return engine::createAndInit<TutorialLeaderIcon>(); }

void TutorialLeaderIcon::act(engine::Ref*) {
    if (auto* builder = screenAt<TeamBuilderLayer>(kSecondPage)) builder->leaderSelectPress(this);
}
