/*
 * Switches the open inventory to the animal fuse books and plays the OK sound.
 */
#include "Tutorial/TutorialFuseLabel.h"

#include "Core/SoundController.h"
#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/Collection/WareHouseLayerGeneral.h"

using namespace guidescreens;

namespace {
constexpr int kAnimalFuseBooks = 3;
}  // namespace

TutorialFuseLabel* TutorialFuseLabel::create() { return engine::createAndInit<TutorialFuseLabel>(); }

void TutorialFuseLabel::act(engine::Ref*) {
    auto* inventory = screenAt<WareHouseLayerGeneral>(kSecondPage);
    // With no inventory there is no sound either, but the base still closes the page.
    if (!inventory) return;
    inventory->setupCurrentMode(kAnimalFuseBooks);
    SoundController::getInstance()->playUIButtonOKSound();
}
