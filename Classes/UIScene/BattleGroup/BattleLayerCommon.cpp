/*
 * Sets up the stage map of one normal world: which stage buttons are shown, open or starred, where
 * the flag stands and where the view scrolls. Set-up takes the world from AccountManager and
 * compares it with the player's unlocked world and stage, then tells the owning BattleLayer about
 * the elite switch and the scroll position. Stars and unlock tests share one key, world * 10000 +
 * stage * 100. Stage presses go to the hub scene unless the page is changing worlds.
 */
#include "UIScene/BattleGroup/BattleLayerCommon.h"

#include <algorithm>
#include <string>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/SoundController.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/BattleLayer.h"
#include "UIScene/BattleGroup/StageMapSupport.h"
#include "UIScene/BattleGroup/TableRow.h"
#include "UIScene/UIScene.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"

BattleLayerCommon* BattleLayerCommon::create() { return engine::createAndInit<BattleLayerCommon>(); }

engine::VariantList BattleLayerCommon::getBossLevelArrayInWorld(int world) const {
    engine::VariantList bosses;
    const engine::Variant& stages =
        tablerow::at(DataManager::getInstance()->getArrayByFileName("AdvIndex.plist"), world);
    // The table is nested by world, stage and entry, and only entry 0 decides whether a stage is a
    // boss. The stored index is compared with button tags later, so tags must follow the table's
    // order.
    for (std::size_t stage = 0; stage < stages.size(); ++stage)
        if (stages.at(stage).at(std::size_t{0})["IsBossLevel"].asBool()) bosses.push_back(static_cast<int>(stage));
    return bosses;
}

bool BattleLayerCommon::isBossLevelByStageID(int stage, const engine::VariantList& bosses) const {
    return std::any_of(bosses.begin(), bosses.end(),
                       [stage](const engine::Variant& boss) { return boss.asInt() == stage; });
}

engine::Sprite* BattleLayerCommon::generateStarBar(int stage) {
    // Stage 5 of world 1 has the key 10500. _world must be set before this is called.
    const int stars = PlayerManager::getInstance()->getLevelStar(_world * 10000 + stage * 100);
    return stagemap::starBar(stars);
}

float BattleLayerCommon::getHorizontalPositionByStageID(int stage) const {
    return stagemap::stagePositionX(getChildByTag(kStageMenuTag), stage);
}

bool BattleLayerCommon::isLevelUnlock(int stageKey) const {
    const PlayerManager* player = PlayerManager::getInstance();
    // The comparison is strict, so the stage the player has just reached does not count. With
    // world 1 and stage 3 unlocked the bound is 10300: key 10200 passes and 10300 does not.
    return stageKey <
           static_cast<int>(player->getUnlockWorld()) * 10000 + static_cast<int>(player->getUnlockStage()) * 100;
}

engine::Node* BattleLayerCommon::getStage0Node() const {
    engine::Node* menu = getChildByTag(kStageMenuTag);
    return menu ? menu->getChildByTag(0) : nullptr;
}

engine::Node* BattleLayerCommon::getStage1Node() const {
    engine::Node* menu = getChildByTag(kStageMenuTag);
    return menu ? menu->getChildByTag(1) : nullptr;
}

void BattleLayerCommon::setupWithScene(HubScene* scene, BattleLayer* map, int focusStage) {
    UILayer::setupWithScene(scene);
    // May be null; the later uses test it, and the map then works without a page to scroll or
    // switch.
    _map = map;
    _world = AccountManager::sharedAccountManager()->getCurrentWorld();
    const engine::VariantList bosses = getBossLevelArrayInWorld(_world);
    PlayerManager* player = PlayerManager::getInstance();
    const int unlockWorld = static_cast<int>(player->getUnlockWorld());
    const int unlockStage = static_cast<int>(player->getUnlockStage());
    const int level = player->getPlayerLevel();
    const int limit =
        DataManager::getInstance()->getConstantParam("PLAYER_LEVEL_WORLD_LIMIT_" + std::to_string(_world)).asInt();

    if (engine::Node* menu = getChildByTag(kStageMenuTag)) {
        // Works on a copy, so the loop stays valid even if the menu's child list changes while
        // nodes are added.
        const std::vector<engine::Node*> buttons(menu->getChildren().begin(), menu->getChildren().end());
        for (engine::Node* node : buttons) {
            auto* button = dynamic_cast<engine::MenuItem*>(node);
            if (!button) continue;
            const int stage = button->getTag();
            const bool boss = isBossLevelByStageID(stage, bosses);
            if (_world > unlockWorld) {
                // The player has not reached this world, so its stages stay visible but cannot be
                // pressed.
                button->setEnabled(false);
            } else if (_world < unlockWorld) {
                // In a world already left behind, only the boss stages remain, with their stars;
                // the ordinary ones are hidden.
                if (boss)
                    stagemap::addStarBar(button, generateStarBar(stage));
                else
                    button->setVisible(false);
            } else if (stage == unlockStage && (level >= limit || unlockStage != 0)) {
                // This is the stage to play next. The level limit matters only at stage 0: level 9
                // against a limit of 10 fails the test, and stage 0 is disabled by the next
                // branch. From stage 1 on the level is not asked for.
                _flag = LayoutManager::readNodeGraph("Elm_flagAnim.uilx", this);
                if (_flag) {
                    const engine::Size size = button->getContentSize();
                    // The flag stands on the top edge of a boss button and a fifth higher on
                    // others: for a button 100 by 80, at 50, 80 or at 50, 96.
                    const engine::Vec2 point(size.width / 2, size.height * (boss ? 1.0f : 1.2f));
                    // The flag becomes a child of this layer and not of the button, so the point
                    // is carried over through world space.
                    _flag->setPosition(convertToNodeSpace(button->convertToWorldSpace(point)));
                    addChild(_flag, 1);
                }
            } else if (stage >= unlockStage) {
                // Covers the stages still ahead, and also the next stage itself when the level
                // limit holds it back.
                button->setEnabled(false);
            } else if (boss) {
                stagemap::addStarBar(button, generateStarBar(stage));
            } else {
                // An ordinary stage is hidden once passed, so it cannot be played again from this
                // map.
                button->setVisible(false);
            }
        }
    }

    // The fourth world has no elite stages.
    const bool eliteOpen = _world <= 2 && static_cast<int>(player->getUnlockEliteWorld()) >= _world;
    // The "new" mark needs an open switch and an elite tutorial step below 1.
    if (_map)
        _map->setVisibilityOfEliteButtonAndUnlockSprite(eliteOpen, eliteOpen && player->getEliteTutorialStep() < 1);

    if (_map) {
        // A requested stage comes first, then the last stage if it belongs to this world;
        // otherwise the scroll position is left alone.
        if (focusStage >= 0)
            _map->focusOnStageByPositionInX(getHorizontalPositionByStageID(focusStage));
        else if (static_cast<int>(player->getLastWorld()) == _world)
            _map->focusOnStageByPositionInX(getHorizontalPositionByStageID(static_cast<int>(player->getLastStage())));
    }
    checkBubbleIcon();
}

void BattleLayerCommon::checkBubbleIcon() {
    DataManager* data = DataManager::getInstance();
    struct Bubble {
        const char* stageKey;
        const char* file;
        const char* x;
        const char* y;
    };
    const Bubble bubbles[2] = {
        {"TUTORIAL_STEP_LEVEL_D", "Elm_BubbleIconGorilla.uilx", "BUBBLE_ICON_D_POSITION_X", "BUBBLE_ICON_D_POSITION_Y"},
        {"TUTORIAL_STEP_LEVEL_E", "Elm_BubbleIconKangaroo.uilx", "BUBBLE_ICON_E_POSITION_X",
         "BUBBLE_ICON_E_POSITION_Y"},
    };
    for (const Bubble& bubble : bubbles) {
        // The bubble goes once the player is past its stage; while that stage is merely the next
        // one, isLevelUnlock is still false and the bubble shows.
        if (isLevelUnlock(data->getConstantParam(bubble.stageKey).asInt())) continue;
        engine::Node* icon = LayoutManager::readNodeGraph(bubble.file, this);
        if (!icon) continue;
        // Positions are read as whole numbers, so a fraction in the constants would have no
        // effect.
        icon->setPosition(engine::Vec2(static_cast<float>(data->getConstantParam(bubble.x).asInt()),
                                       static_cast<float>(data->getConstantParam(bubble.y).asInt())));
        addChild(icon);
    }
}

void BattleLayerCommon::switchToEliteBattle() {
    // Opens the elite page for the same world as this map.
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showEliteBattleLayer(_world);
}

void BattleLayerCommon::battlePressed(engine::Ref* sender) {
    // During a world change the page is on its way out, so a stage press is dropped without a
    // sound.
    if (_map && _map->getButtonPressed()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A tag of -1 names no stage, so such a button makes its sound but opens nothing.
    if (!button || button->getTag() == -1) return;
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showAdvStageLayer(button->getTag());
}

engine::MenuHandler BattleLayerCommon::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "battlePressed:") return [this](engine::Ref* sender) { battlePressed(sender); };
    return {};
}
