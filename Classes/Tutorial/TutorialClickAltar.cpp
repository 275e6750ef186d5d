#include "Tutorial/TutorialClickAltar.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/UIScene.h"

using namespace guidescreens;

TutorialClickAltar* TutorialClickAltar::create() { return engine::createAndInit<TutorialClickAltar>(); }

void TutorialClickAltar::limitPress(engine::Ref*) {
    if (!limitPressBase()) return;
    stopPage();
    // The page is gone: nothing of it is read from here on.
    if (auto* hub = sceneAs<UIScene>()) hub->showMagicLayer();
}
