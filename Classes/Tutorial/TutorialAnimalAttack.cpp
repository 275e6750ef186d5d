#include "Tutorial/TutorialAnimalAttack.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Units/Brain.h"
#include "Tutorial/TutorialGuideScreens.h"

using namespace guidescreens;

namespace {

Brain* fighterAt(GameScene* battle, int position) {
    GameLayer* world = battle->getGameLayer();
    return world ? world->findBrainByPosID(position, false) : nullptr;
}

}  // namespace

TutorialAnimalAttack* TutorialAnimalAttack::create() { return engine::createAndInit<TutorialAnimalAttack>(); }

void TutorialAnimalAttack::act(engine::Ref* sender) {
    auto* battle = sceneAs<GameScene>();
    if (!battle) return;
    battle->resumeGame();
    if (Brain* brain = fighterAt(battle, tagOf(sender))) {
        brain->startAttackState();
        brain->setattackCount(brain->getattackCount() + 1);
    }
}
