/*
 * Marks the stage buttons of an elite world by the player's progress, moves the world map to a
 * stage and passes stage presses to the hub. setupWithScene must work out _world before anything
 * else, because the star lookups and the unlock comparison rest on it. Stars are read under world
 * * 10000 + stage * 100, so stage 3 of world 2 has the key 20300.
 */
#include "UIScene/BattleGroup/EliteBattleLayerCommon.h"

#include <vector>

#include "Core/AccountManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/SoundController.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "UIScene/BattleGroup/BattleLayer.h"
#include "UIScene/BattleGroup/StageMapSupport.h"
#include "UIScene/UIScene.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"

namespace {
// Subtracted from the account's current world to get the elite world: 103 becomes 3.
constexpr int kEliteWorldOffset = 100;
}

EliteBattleLayerCommon* EliteBattleLayerCommon::create() { return engine::createAndInit<EliteBattleLayerCommon>(); }

engine::Sprite* EliteBattleLayerCommon::generateStarBar(int stage) {
    return stagemap::starBar(PlayerManager::getInstance()->getEliteStar(_world * 10000 + stage * 100));
}

float EliteBattleLayerCommon::getHorizontalPositionByStageID(int stage) const {
    return stagemap::stagePositionX(getChildByTag(kStageMenuTag), stage);
}

void EliteBattleLayerCommon::setupWithScene(HubScene* scene, BattleLayer* map, int focusStage) {
    UILayer::setupWithScene(scene);
    _map = map;
    _world = AccountManager::sharedAccountManager()->getCurrentWorld() - kEliteWorldOffset;
    PlayerManager* player = PlayerManager::getInstance();
    const int unlockWorld = static_cast<int>(player->getUnlockEliteWorld());
    const int unlockStage = static_cast<int>(player->getUnlockEliteStage());

    if (engine::Node* menu = getChildByTag(kStageMenuTag)) {
        const std::vector<engine::Node*> buttons(menu->getChildren().begin(), menu->getChildren().end());
        for (engine::Node* node : buttons) {
            auto* button = dynamic_cast<engine::MenuItem*>(node);
            if (!button) continue;
            const int stage = button->getTag();
            // With world 2, stage 5 unlocked, world 3 is disabled throughout, and in world 2 the
            // buttons from stage 6 on.
            if (unlockWorld < _world || (unlockWorld == _world && stage > unlockStage)) {
                button->setEnabled(false);
            } else if (unlockWorld > _world || stage < unlockStage ||
                       player->getEliteStar(_world * 10000 + unlockStage * 100) >= 1) {
                // Reached for earlier worlds, for stages before the frontier, and for the frontier
                // itself once it has at least one star. What remains for the flag is the frontier
                // without a star.
                stagemap::addStarBar(button, generateStarBar(stage));
            } else if (engine::Node* flag = LayoutManager::readNodeGraph("Elm_flagAnim.uilx", nullptr)) {
                const engine::Size size = button->getContentSize();
                // Top centre of the button: one of 100 by 80 puts the flag at (50, 80).
                flag->setPosition(engine::Vec2(size.width / 2, size.height));
                button->addChild(flag);
            }
        }
    }

    if (player->getEliteTutorialStep() < 1) TutorialManager::getInstance()->startEliteTutorialStep();

    if (_map) {
        // A focus stage of 0 or more wins. A negative one falls back to the last elite stage, but
        // only if that lies in this world; otherwise the map is not moved.
        if (focusStage >= 0)
            _map->focusOnStageByPositionInX(getHorizontalPositionByStageID(focusStage));
        else if (static_cast<int>(player->getLastEliteWorld()) == _world)
            _map->focusOnStageByPositionInX(
                getHorizontalPositionByStageID(static_cast<int>(player->getLastEliteStage())));
    }
}

void EliteBattleLayerCommon::switchToNormalBattle() {
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showBattleLayer(_world);
}

void EliteBattleLayerCommon::battlePressed(engine::Ref* sender) {
    // The map's pressed state blocks the stage press before any sound is played.
    if (_map && _map->getButtonPressed()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A tag of -1 counts as no stage and opens nothing.
    if (!button || button->getTag() == -1) return;
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showEliteStageLayer(button->getTag());
}

engine::MenuHandler EliteBattleLayerCommon::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "battlePressed:") return [this](engine::Ref* sender) { battlePressed(sender); };
    return {};
}
