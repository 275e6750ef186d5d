/*
 * Resumes the battle if the scene is a GameScene, by the same call as dialog event 6, and
 * otherwise does nothing.
 */
#include "Tutorial/TutorialRagePress.h"

#include "Battle/Scene/GameScene.h"
#include "Tutorial/TutorialGuideScreens.h"

using namespace guidescreens;

TutorialRagePress* TutorialRagePress::create() { return engine::createAndInit<TutorialRagePress>(); }

void TutorialRagePress::act(engine::Ref*) {
    if (auto* battle = sceneAs<GameScene>()) battle->resumeGame();
}
