// The dialog events: what a tutorial dialog's start and end do to the
// battle or the hub under it.

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/Brain.h"
#include "Core/Frame/SceneManager.h"
#include "GameModes/AdventureManager.h"
#include "Tutorial/TutorialManager.h"
#include "UIScene/HubScreenSetup.h"
#include "UIScene/UIScene.h"
#include "engine/scene/Director.h"

namespace {

// Rage points added at once by event 16.
constexpr int kRageGift = 500;

// Null both for a null scene and for one that is not a battle, so callers need just one test.
GameLayer* battleWorld(engine::Scene* scene) {
    auto* battle = dynamic_cast<GameScene*>(scene);
    return battle ? battle->getGameLayer() : nullptr;
}

// Shared by events 9, 10, 13, 14 and 15, which differ only in the position: 4, 3, 2, 1 and 0.
// Outside a battle it does nothing.
void triggerAttack(engine::Scene* scene, int position) {
    if (GameLayer* world = battleWorld(scene)) world->setBrainTriggerOn(position, false);
}

// The rage is added even if the trigger is not a BehaviourTriggerButton; then only the button
// effect is left out.
void fillRageAtThree(engine::Scene* scene) {
    GameLayer* world = battleWorld(scene);
    Brain* brain = world ? world->findBrainByPosID(3, false) : nullptr;
    if (!brain) return;
    brain->addRagePoint(kRageGift);
    if (auto* button = dynamic_cast<BehaviourTriggerButton*>(brain->getBehaviourTrigger())) button->enableRageEffect();
}

// Asks the Director for the running scene, while the other events work on the scene from
// SceneManager. The summon page is opened first, since the message is sent through the page found
// under the base layer tag.
void openSummonPageOnRunningScene() {
    auto* hub = dynamic_cast<UIScene*>(engine::Director::getInstance()->getRunningScene());
    if (!hub) return;
    hub->showSummonLayer(0);
    if (auto* page = dynamic_cast<SummonLayerSetup*>(hub->getChildByTag(UI_TAG_BASE_LAYER))) page->sendSummonMessage();
}

}  // namespace

// Both casts give null on a scene of another type, so an event meant for the hub does nothing in a
// battle, and the reverse.
void TutorialManager::playDialogEvent(int event) {
    engine::Scene* scene = nowScene();
    auto* hub = dynamic_cast<UIScene*>(scene);
    auto* battle = dynamic_cast<GameScene*>(scene);
    switch (event) {
        case 0: {
            // The adventure is reset before its battle status and area 0 are set, and all of this
            // precedes the scene change.
            AdventureManager* adventure = AdventureManager::getInstance();
            adventure->resetAdvManager();
            adventure->setupBattleStatus();
            adventure->setupAreaID(0);
            SceneManager::getInstance()->changeBattleScene();
            break;
        }
        case 1:
            if (GameLayer* world = battleWorld(scene)) world->chargeRagePoint(false);
            break;
        case 2:
            // Home opens only if no base layer is present, so a page already open there is kept.
            if (hub && !hub->getChildByTag(UI_TAG_BASE_LAYER)) hub->showHomeLayer();
            break;
        case 3:
            if (hub) hub->showMagicLayer();
            break;
        case 4:
            if (!hub) break;
            // An open layer under this tag is reused; the darkening is lifted in either case.
            if (!hub->getChildByTag(UI_TAG_LAYER)) hub->showBattleLayer(0);
            hub->unDarkBattleLayer();
            break;
        case 5:
            if (battle) battle->pauseGame();
            break;
        case 6:
            if (battle) battle->resumeGame();
            break;
        case 7:
            if (hub) hub->unDarkBattleLayer();
            break;
        case 8:
            openSummonPageOnRunningScene();
            break;
        case 9:
            triggerAttack(scene, 4);
            break;
        case 10:
            triggerAttack(scene, 3);
            break;
        case 11:
            SceneManager::getInstance()->startGame();
            break;
        case 12:
            if (hub) hub->closeAnimalDetailDialog();
            break;
        case 13:
            triggerAttack(scene, 2);
            break;
        case 14:
            triggerAttack(scene, 1);
            break;
        case 15:
            triggerAttack(scene, 0);
            break;
        case 16:
            fillRageAtThree(scene);
            break;
        default:
            break;
    }
}
