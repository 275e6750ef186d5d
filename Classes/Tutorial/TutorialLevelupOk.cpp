/*
 * Passes the press to the level-up OK of the second page and then plays the OK sound; without that
 * page there is neither call nor sound.
 */
#include "Tutorial/TutorialLevelupOk.h"

#include "Core/Frame/UILayer.h"
#include "Core/SoundController.h"
#include "Tutorial/TutorialGuideScreens.h"

using namespace guidescreens;

TutorialLevelupOk* TutorialLevelupOk::create() { return engine::createAndInit<TutorialLevelupOk>(); }

void TutorialLevelupOk::act(engine::Ref*) {
    auto* page = screenAt<UILayer>(kSecondPage);
    if (!page) return;
    page->levelUpOkPress();
    SoundController::getInstance()->playUIButtonOKSound();
}
