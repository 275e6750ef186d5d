/*
 * Presses the first stage button of the world that the map layer holds, and does nothing if the
 * map, its world or that button is missing.
 */
#include "Tutorial/TutorialStage0.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/BattleGroup/BattleLayer.h"
#include "UIScene/BattleGroup/BattleLayerCommon.h"

using namespace guidescreens;

namespace {

void pressStage(bool second) {
    auto* map = screenAt<BattleLayer>(kSecondPage);
    BattleLayerCommon* world = map ? map->getBattleLayer() : nullptr;
    if (!world) return;
    if (engine::Node* button = second ? world->getStage1Node() : world->getStage0Node()) world->battlePressed(button);
}

}  // namespace

TutorialStage0* TutorialStage0::create() { return engine::createAndInit<TutorialStage0>(); }

void TutorialStage0::act(engine::Ref*) { pressStage(false); }
