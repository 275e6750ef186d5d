/*
 * Drives the world map page around a stage map that sits inside its scroll view. Set-up finds that
 * map, casts it according to the elite flag, sets it up and then locks world buttons by the map's
 * world, so setIsElitType has to be called before set-up. A world change takes two steps:
 * changeWorld stores the target and starts the exit timeline, and exitEnd asks the hub for the new
 * page. _buttonPressed is raised between the two and blocks the other buttons.
 */
#include "UIScene/BattleGroup/BattleLayer.h"

#include <algorithm>
#include <string>

#include "Core/DataManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/BattleLayerCommon.h"
#include "UIScene/BattleGroup/EliteBattleLayerCommon.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/Menu.h"

namespace {

// Puts one number into a name, so "Button_world_%d_lock.png" with 2 gives
// "Button_world_2_lock.png". Text beyond 95 characters would be cut off.
std::string numbered(const char* format, int number) {
    char text[96];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

}  // namespace

BattleLayer* BattleLayer::create() { return engine::createAndInit<BattleLayer>(); }

// The -1 means that no stage is asked for; 0 cannot serve, as it is a real stage.
void BattleLayer::setupWithScene(HubScene* scene) { setupWithSceneAndFocusStageID(scene, -1); }

engine::Node* BattleLayer::findStageMap() const {
    if (!_scrollView) return nullptr;
    engine::Node* container = _scrollView->getContainer();
    if (!container) return nullptr;
    auto isMap = [](engine::Node* node) {
        return dynamic_cast<BattleLayerCommon*>(node) || dynamic_cast<EliteBattleLayerCommon*>(node);
    };
    // The container itself is tried first, then its direct children in order; deeper nodes are not
    // searched.
    if (isMap(container)) return container;
    for (engine::Node* child : container->getChildren())
        if (isMap(child)) return child;
    return nullptr;
}

void BattleLayer::setupWithSceneAndFocusStageID(HubScene* scene, int focusStage) {
    UILayer::setupWithScene(scene);
    _buttonPressed = false;
    widgets::runTimeline(this, "play_enter");

    _scrollView = dynamic_cast<engine::ScrollView*>(getChildByTag(kScrollTag));
    if (_scrollView) {
        _scrollView->setDirection(engine::ScrollView::Direction::HORIZONTAL);
        _scrollView->setContentOffset(_scrollView->getContentOffset());
    }
    engine::Node* stageMap = findStageMap();
    PlayerManager* player = PlayerManager::getInstance();
    int unlockedWorld = 0;
    // Stays 0 when no map is found, and checkWorldButtonLock then treats world 0 as the current
    // one.
    int mapWorld = 0;
    if (_isElite) {
        _eliteMap = dynamic_cast<EliteBattleLayerCommon*>(stageMap);
        unlockedWorld = static_cast<int>(player->getUnlockEliteWorld());
        if (_eliteMap) {
            _eliteMap->setupWithScene(scene, this, focusStage);
            mapWorld = _eliteMap->getWorld();
        }
    } else {
        _normalMap = dynamic_cast<BattleLayerCommon*>(stageMap);
        unlockedWorld = static_cast<int>(player->getUnlockWorld());
        if (_normalMap) {
            _normalMap->setupWithScene(scene, this, focusStage);
            // Read only after the map's set-up, because that is where the map learns its world.
            mapWorld = _normalMap->getWorld();
        }
    }
    if (!stageMap) ENGINE_WARN("world map: no %s stage map in the scroll view", _isElite ? "elite" : "normal");
    checkWorldButtonLock(unlockedWorld, mapWorld);
}

// Only ever disables buttons, so it counts on a layout that starts with them enabled. Example with
// a sufficient player level, unlocked world 1 and current world 0: button 0 is disabled but keeps
// its look, 1 stays enabled, and 2 and 3 are disabled with the lock picture.
void BattleLayer::checkWorldButtonLock(int unlockedWorld, int currentWorld) {
    engine::Node* menu = getChildByTag(kWorldMenuTag);
    if (!menu) return;
    const int level = PlayerManager::getInstance()->getPlayerLevel();
    DataManager* data = DataManager::getInstance();
    for (int world = 0; world < kWorldCount; ++world) {
        auto* button = dynamic_cast<engine::ImageMenuItem*>(menu->getChildByTag(world));
        if (!button) continue;
        const int limit = data->getConstantParam(numbered("PLAYER_LEVEL_WORLD_LIMIT_%d", world)).asInt();
        const bool levelLocked = level < limit;
        if (world > unlockedWorld || world == currentWorld || levelLocked) button->setEnabled(false);
        // The current world is left out here: its button is disabled because the player is already
        // there, not because it is locked.
        if (levelLocked || world > unlockedWorld) {
            const std::string frame = numbered("Button_world_%d_lock.png", world);
            if (engine::Sprite* look = engine::Sprite::createWithSpriteFrameName(frame))
                button->setDisabledImage(look);
            else
                ENGINE_WARN("world map: no frame %s", frame.c_str());
        }
        // The icon marks a missing player level, not a world that is merely not reached yet. The
        // tag test keeps a repeated call from stacking icons.
        if (levelLocked && !button->getChildByTag(kLockIconTag)) {
            const std::string frame = numbered("UI_Battle_world_lock_icon_%d.png", world);
            engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
            // An empty sprite stands in for a missing frame, so there is still a node to place and
            // tag.
            if (!icon) icon = engine::Sprite::create();
            const engine::Size size = button->getContentSize();
            // Centred, but 3.5 to the left: on a button 100 wide and 60 high the icon sits at
            // 46.5, 30.
            icon->setPosition(engine::Vec2(size.width / 2 - 3.5f, size.height / 2));
            button->addChild(icon, 0, kLockIconTag);
        }
    }
}

void BattleLayer::changeWorld(engine::Ref* sender) {
    if (_buttonPressed) return;
    // Raised before the timeline starts, so a second tap cannot change the target during the exit.
    _buttonPressed = true;
    SoundController::getInstance()->playUIButtonOKSound();
    // The button's tag is the world number that exitEnd passes on.
    if (auto* button = dynamic_cast<engine::Node*>(sender)) _targetWorld = button->getTag();
    // Without the exit timeline nothing would call exitEnd.
    if (!widgets::runTimeline(this, "play_exit")) exitEnd(this);
}

void BattleLayer::exitEnd(engine::Node*) {
    // Cleared before the hub is looked up, so the page does not stay blocked when there is no hub
    // scene.
    _buttonPressed = false;
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    if (_isElite)
        hub->showEliteBattleLayer(_targetWorld);
    else
        hub->showBattleLayer(_targetWorld);
}

void BattleLayer::switchBattleTypePress(engine::Ref*) {
    // Set-up fills only the map pointer that fits the elite flag, so the page asks that map to
    // switch; without a map nothing opens.
    if (_buttonPressed) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (_isElite) {
        if (_eliteMap) _eliteMap->switchToNormalBattle();
    } else if (_normalMap) {
        _normalMap->switchToEliteBattle();
    }
}

void BattleLayer::closePress(engine::Ref*) {
    if (_buttonPressed) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showHomeLayer();
}

void BattleLayer::resumeLayer() {
    // The bag notice replaces this page; it must not resume off the hub.
    engine::RefPtr<BattleLayer> keep(this);
    checkLock();
    // No parent means that checkLock had this page taken out of the tree; the reference held above
    // keeps the object alive for this test.
    if (getParent()) UILayer::resumeLayer();
}

void BattleLayer::checkLock() {
    const PlayerManager* player = PlayerManager::getInstance();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    // A store counts as full when it reaches its maximum, such as 50 of 50. Only one notice opens
    // at a time, and animals come first when both stores are full.
    if (player->getAnimalCount() >= player->getMaxAnimalCount())
        hub->showAnimalFullAlert(false);
    else if (player->getEquipmentCount() >= player->getMaxEquipmentCount())
        hub->showEquipFullAlert(false);
}

void BattleLayer::unDarkLayer() { widgets::runTimeline(this, "arrange_undark"); }

void BattleLayer::setVisibilityOfEliteButtonAndUnlockSprite(bool enabled, bool showMark) {
    // On the elite page the switch leads back to the normal stages, so it is neither locked nor
    // marked there.
    if (_isElite) return;
    if (engine::Node* mark = getChildByTag(kEliteMarkTag)) mark->setVisible(showMark);
    if (engine::Node* menu = getChildByTag(kWorldMenuTag))
        if (auto* item = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(kEliteSwitchTag)))
            item->setEnabled(enabled);
}

void BattleLayer::focusOnStageByPositionInX(float x) {
    if (!_scrollView) return;
    const engine::Vec2 low = _scrollView->minContainerOffset();
    const engine::Vec2 high = _scrollView->maxContainerOffset();
    // Moving the container left brings x to the middle of the view. With a view 480 wide and
    // limits of -1000 and 0, x 700 gives -460, while x 100 gives 140 and is held at 0.
    const float wanted = -(x - _scrollView->getViewSize().width / 2);
    // std::clamp needs its lower bound first, so the two limits are sorted in case they arrive the
    // other way round.
    const float offset = std::clamp(wanted, std::min(low.x, high.x), std::max(low.x, high.x));
    _scrollView->setContentOffset(engine::Vec2(offset, _scrollView->getContentOffset().y), false);
}

engine::MenuHandler BattleLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "changeWorld:") return [this](engine::Ref* sender) { changeWorld(sender); };
    if (name == "switchBattleTypePress") return [this](engine::Ref* sender) { switchBattleTypePress(sender); };
    if (name == "closePress") return [this](engine::Ref* sender) { closePress(sender); };
    return {};
}

engine::CallFuncHandler BattleLayer::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    // The exit timeline finds its callback by this name. If it did not resolve, a world change
    // would never finish and _buttonPressed would stay raised.
    if (target == this && name == "exitEnd") return [this](engine::Node* node) { exitEnd(node); };
    return {};
}

engine::ControlHandler BattleLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
