/*
 * Carries out the click guides of battle preparation: a press looks up the screen it belongs to
 * and calls that screen's handler directly. Most guides do this in act, while the level entry
 * overrides limitPress because its page has to close first. Screens are looked up afresh on each
 * press and none is kept. An absent screen, icon or stage button makes the press do nothing,
 * except that an absent choice in an open leader picker closes the picker.
 */
#include "Tutorial/TutorialTeamGuides.h"

#include "Core/Widgets/IconTouchItem.h"
#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/BattleGroup/BattleLayer.h"
#include "UIScene/BattleGroup/BattleLayerCommon.h"
#include "UIScene/BattleGroup/ChallengeLayer.h"
#include "UIScene/BattleGroup/StageLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamLeaderSelectLayer.h"
#include "UIScene/UIScene.h"

using namespace guidescreens;

namespace {

// Shared by both stage guides; false picks getStage0Node and true picks getStage1Node.
void pressStage(bool second) {
    auto* map = screenAt<BattleLayer>(kSecondPage);
    BattleLayerCommon* world = map ? map->getBattleLayer() : nullptr;
    if (!world) return;
    if (engine::Node* button = second ? world->getStage1Node() : world->getStage0Node()) world->battlePressed(button);
}

}  // namespace

TutorialAddAnimal* TutorialAddAnimal::create() { return engine::createAndInit<TutorialAddAnimal>(); }

void TutorialAddAnimal::act(engine::Ref*) {
    auto* builder = screenAt<TeamBuilderLayer>(kSecondPage);
    if (!builder) return;
    // The cast turns both a null result and an item of another type into null, so neither reaches
    // itemPressed.
    if (auto* icon = dynamic_cast<IconTouchItem*>(builder->getItemByCurrentSortID(_animalSortID)))
        builder->itemPressed(icon);
}

bool TutorialAddAnimal::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                               const engine::Variant& value) {
    // Accepts just this page's own property and reports any other as not taken. With animalSortID
    // 2 in the layout, act presses the icon at sorted position 2; without the property the
    // position stays 0.
    if (target != this || name != "animalSortID") return false;
    _animalSortID = value.asInt();
    return true;
}

TutorialEnterLevel* TutorialEnterLevel::create() { return engine::createAndInit<TutorialEnterLevel>(); }

void TutorialEnterLevel::limitPress(engine::Ref*) {
    // A second press stops here, so the page is not closed twice and the battle is not started
    // twice.
    if (!limitPressBase()) return;
    stopPage();
    // The page is gone: nothing of it is read from here on.
    if (auto* builder = screenAt<TeamBuilderLayer>(kSecondPage)) builder->battlePress(nullptr);
}

TutorialLeaderIcon* TutorialLeaderIcon::create() { return engine::createAndInit<TutorialLeaderIcon>(); }

void TutorialLeaderIcon::act(engine::Ref*) {
    // The handler receives this guide, not one of the builder's own buttons, as its sender.
    if (auto* builder = screenAt<TeamBuilderLayer>(kSecondPage)) builder->leaderSelectPress(this);
}

TutorialSelectFriend* TutorialSelectFriend::create() { return engine::createAndInit<TutorialSelectFriend>(); }

void TutorialSelectFriend::act(engine::Ref* sender) {
    auto* builder = screenAt<TeamBuilderLayer>(kSecondPage);
    if (!builder) return;
    if (auto* icon = dynamic_cast<IconTouchItem*>(builder->getItemByCurrentSortID(tagOf(sender))))
        builder->itemPressed(icon);
}

TutorialSelectLeader* TutorialSelectLeader::create() { return engine::createAndInit<TutorialSelectLeader>(); }

void TutorialSelectLeader::act(engine::Ref* sender) {
    auto* picker = screenAt<TeamLeaderSelectLayer>(kDialog);
    if (!picker) return;
    auto* icon = dynamic_cast<IconTouchItem*>(picker->getChildByTag(tagOf(sender)));
    if (icon && icon->isVisible()) {
        picker->itemPressed(icon);
    } else if (auto* hub = sceneAs<UIScene>()) {
        // A hidden or missing choice leaves the picker.
        hub->returnFromDialog();
    }
}

TutorialClickChallengeLevel* TutorialClickChallengeLevel::create() {
    return engine::createAndInit<TutorialClickChallengeLevel>();
}

void TutorialClickChallengeLevel::act(engine::Ref* sender) {
    // The tag is the only link between button and challenge: a button tagged 3 leads to
    // pressItem(3).
    if (auto* challenges = screenAt<ChallengeLayer>(kSecondPage)) challenges->pressItem(tagOf(sender));
}

TutorialCloseCampfire* TutorialCloseCampfire::create() { return engine::createAndInit<TutorialCloseCampfire>(); }

void TutorialCloseCampfire::act(engine::Ref*) {
    if (auto* challenges = screenAt<ChallengeLayer>(kSecondPage)) challenges->closePress(nullptr);
}

TutorialClickLevelPadGo* TutorialClickLevelPadGo::create() { return engine::createAndInit<TutorialClickLevelPadGo>(); }

void TutorialClickLevelPadGo::act(engine::Ref*) {
    if (auto* stage = screenAt<StageLayer>(kSecondPage)) stage->battlePress(this);
}

TutorialStage0* TutorialStage0::create() { return engine::createAndInit<TutorialStage0>(); }

void TutorialStage0::act(engine::Ref*) { pressStage(false); }

TutorialStage1* TutorialStage1::create() { return engine::createAndInit<TutorialStage1>(); }

void TutorialStage1::act(engine::Ref*) { pressStage(true); }
