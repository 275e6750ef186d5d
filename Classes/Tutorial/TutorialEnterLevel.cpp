#include "Tutorial/TutorialEnterLevel.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"

using namespace guidescreens;

TutorialEnterLevel* TutorialEnterLevel::create() { return engine::createAndInit<TutorialEnterLevel>(); }

void TutorialEnterLevel::limitPress(engine::Ref*) {
    if (!limitPressBase()) return;
    stopPage();
    // The page is gone: nothing of it is read from here on.
    if (auto* builder = screenAt<TeamBuilderLayer>(kSecondPage)) builder->battlePress(nullptr);
}
