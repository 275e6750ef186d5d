/*
 * Fuses book 0 when the inventory is open under the second-page tag; otherwise the press only
 * closes the page.
 */
#include "Tutorial/TutorialFuseButton.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/Collection/WareHouseLayerGeneral.h"

using namespace guidescreens;

TutorialFuseButton* TutorialFuseButton::create() { return engine::createAndInit<TutorialFuseButton>(); }

void TutorialFuseButton::act(engine::Ref*) {
    if (auto* inventory = screenAt<WareHouseLayerGeneral>(kSecondPage)) inventory->doFuse(0);
}
