#include "Tutorial/TutorialClickAttrid.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialClickAttrid* TutorialClickAttrid::create() { return engine::createAndInit<TutorialClickAttrid>(); }

void TutorialClickAttrid::limitPress(engine::Ref*) {
    if (!limitPressBase()) return;
    stopPage();
    // The page is gone: nothing of it is read from here on.
    if (auto* detail = screenAt<AnimalDetailGuideTarget>(kDialog)) detail->evolvePanelPress();
}
