/*
 * Keeps the battle hub's buttons and marks in line with the player's unlocks and sends its three
 * buttons to the hub scene's pages. Set-up and the per-frame update both end in arrangeButtons,
 * which polls PlayerManager, so an unlock made elsewhere shows without any notification. The
 * tutorial report runs apart from this: sendExploreStepMessage asks and messageReceieved stores
 * the step that comes back. The three buttons ignore presses while the net state is not idle.
 */
#include "UIScene/BattleGroup/BattleBaseLayer.h"

#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/MenuItemColorButton.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/UIScene.h"
#include "engine/base/Ref.h"
#include "engine/ui/Menu.h"

namespace {

void showTag(engine::Node* page, int tag, bool visible) {
    // A tag that the layout lacks is passed over, so a mark can be left out of a page.
    if (engine::Node* node = page->getChildByTag(tag)) node->setVisible(visible);
}

}  // namespace

BattleBaseLayer* BattleBaseLayer::create() { return engine::createAndInit<BattleBaseLayer>(); }

void BattleBaseLayer::setupWithScene(HubScene* scene) {
    UILayerNet::setupWithScene(scene);
    if (engine::Node* menu = getChildByTag(kMenuTag))
        for (engine::Node* child : menu->getChildren())
            if (auto* button = dynamic_cast<MenuItemColorButton*>(child)) button->setupWithLayer(this);
    scheduleUpdate();
    // Called once here as well, so the page does not wait for its first update to show the right
    // state.
    arrangeButtons();
}

void BattleBaseLayer::update(float dt) {
    UILayerNet::update(dt);
    arrangeButtons();
}

void BattleBaseLayer::arrangeButtons() {
    const PlayerManager* player = PlayerManager::getInstance();
    const bool material = player->isMaterialLevelUnlock();
    const bool market = player->isBlackMarketUnlock();
    const bool rift = player->isRiftLevelUnlock();
    if (engine::Node* menu = getChildByTag(kMenuTag)) {
        // The order must follow MenuChild, since the loop uses the child tag as the index: 0 rift,
        // 1 material, 2 market.
        const bool open[3] = {rift, material, market};
        for (int child = kRiftButton; child <= kMarketButton; ++child) {
            auto* button = dynamic_cast<MenuItemColorButton*>(menu->getChildByTag(child));
            // Only on a change, so the tint follows the state and nothing else.
            if (button && button->isEnabled() != open[child]) button->setIsEnabled(open[child]);
        }
    }
    showTag(this, kMarketLockTag, !market);
    showTag(this, kMaterialLockTag, !material);
    showTag(this, kRiftLockTag, !rift);
    // A "new" mark needs an open feature and a tutorial step below 1. It thus never shows together
    // with the lock mark, and it goes away once the step reaches 1.
    showTag(this, kMaterialNewTag, material && player->getMaterialTutorialStep() < 1);
    showTag(this, kMarketNewTag, market && player->getBlackMarketTutorialStep() < 1);
    showTag(this, kRiftNewTag, rift && player->getRiftTutorialStep() < 1);
    // Event badges also need the unlock, so a running event is not advertised on a locked button.
    showTag(this, kMaterialEventTag, material && player->isLevelEvent());
    showTag(this, kMarketEventTag, market && player->isMarketEvent());
}

void BattleBaseLayer::sendExploreStepMessage() {
    // From step 1 on there is nothing to report and no request is sent.
    if (PlayerManager::getInstance()->getExploreTutorialStep() >= 1) return;
    sendNetMessage(MSG_TUTORIAL_STEP, engine::VariantMap{{"tutorialsteptype", kExploreStepType}});
}

void BattleBaseLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap body = net->getReceieveBody();
    auto error = body.find("errno");
    // An error leads to the fatal dialog and returns before the state is set to idle, so this
    // method does not free the buttons after a failure.
    if (error != body.end()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return;
    }
    setNetState(NET_LAYER_IDLE);
    // Each reply without an error frees the page, but only the tutorial reply is read for a step.
    if (net->getReceievePara() != MSG_TUTORIAL_STEP) return;
    auto step = body.find("tutorialstep");
    // The step comes from the reply and is not raised locally; if the reply lacks it, the stored
    // step stays and a later call can report again.
    if (step != body.end()) PlayerManager::getInstance()->setExploreTutorialStep(step->second.asInt());
}

void BattleBaseLayer::riftBattlePress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showRiftLayer();
}

void BattleBaseLayer::materialBattlePress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showMaterialStageBaseLayer(0);
}

void BattleBaseLayer::marketPressed(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showBlackMarketLayer();
}

engine::MenuHandler BattleBaseLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // The names must match the selectors in the layout; for an unknown name or another target the
    // handler is empty.
    if (target != this) return {};
    if (name == "riftBattlePress") return [this](engine::Ref* sender) { riftBattlePress(sender); };
    if (name == "materialBattlePress") return [this](engine::Ref* sender) { materialBattlePress(sender); };
    if (name == "marketPressed") return [this](engine::Ref* sender) { marketPressed(sender); };
    return {};
}
