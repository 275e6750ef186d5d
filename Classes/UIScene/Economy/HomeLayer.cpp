/*
 * Arranges the home page, keeps its badges in step with the managers and turns button presses into
 * calls on the hub. Set-up wires the menu buttons, sets the quest and challenge marks and starts
 * the per-frame update that polls the other badges. A press goes from the name looked up in the
 * layout to a member function, which plays the sound and opens its screen if the scene is a hub.
 */
#include "UIScene/Economy/HomeLayer.h"

#include "Core/AccountManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/MenuItemColorButton.h"
#include "Core/Widgets/WidgetSupport.h"
#include "GameModes/ChallengeManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/AchievementManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "UIScene/UIScene.h"

namespace {

// Tolerates null, so a layout without one of the tagged children simply goes without that badge.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

HomeLayer* HomeLayer::create() { return engine::createAndInit<HomeLayer>(); }

void HomeLayer::setupWithScene(HubScene* scene) {
    UILayer::setupWithScene(scene);
    engine::Node* menu = getChildByTag(kMenu);
    if (menu)
        for (engine::Node* child : menu->getChildren())
            if (auto* button = dynamic_cast<MenuItemColorButton*>(child)) button->setupWithLayer(this);
    widgets::runTimeline(this, "arrange_normal");
    checkNewAchievement();
    checkChallengeLevel(menu);
    scheduleUpdate();
    // Raised last, when the page is arranged and its badges are set.
    TutorialTriggers::raise(TutorialEvent::HomeSetUp);
}

// One badge serves both sources: a new achievement or a new quest is enough to show it.
void HomeLayer::checkNewAchievement() {
    show(getChildByTag(kQuestBadge),
         AchievementManager::getInstance()->hasNewAchievement() || DailyQuestManager::getInstance()->hasNewQuest());
}

// The button is looked up inside the menu while the marks are children of the page itself, so a
// null menu skips only the button. The badge needs both an unlocked challenge and a new level.
void HomeLayer::checkChallengeLevel(engine::Node* menu) {
    ChallengeManager* challenges = ChallengeManager::getInstance();
    const bool unlocked = challenges->hasChallengeUnlock();
    if (menu) show(menu->getChildByTag(kChallengeButton), unlocked);
    show(getChildByTag(kChallengeMarkB), unlocked);
    show(getChildByTag(kChallengeMarkA), unlocked);
    show(getChildByTag(kChallengeBadge), unlocked && challenges->hasNewChallengeLevel());
}

// Reads the managers' present state each frame, so a badge goes out without a call from the screen
// that cleared its cause.
void HomeLayer::update(float) {
    PlayerManager* player = PlayerManager::getInstance();
    show(getChildByTag(kInventoryBadge), player->isAnimalReformAvaliable() || player->isEquipFuseAvaliable());
    show(getChildByTag(kLoginBonusBadge), player->getFirstLogin());
    show(getChildByTag(kNoticeBadge), !NetManager::getInstance()->isAllNoticeRead());
}

// --- buttons: no busy state on this page ---

namespace {

// The sound plays before the cast, so a press is heard even when the scene is not a hub and null
// is returned.
UIScene* pressHub(const HomeLayer& page) {
    SoundController::getInstance()->playUIButtonOKSound();
    return dynamic_cast<UIScene*>(page.getScene());
}

}  // namespace

void HomeLayer::wareHousePressed(engine::Ref*) {
    if (UIScene* hub = pressHub(*this)) hub->showWareHouseAnimalLayer();
}

void HomeLayer::dailyQuestPressed(engine::Ref*) {
    if (UIScene* hub = pressHub(*this)) hub->showDailyQuestLayer();
}

void HomeLayer::noticePressed(engine::Ref*) {
    if (UIScene* hub = pressHub(*this)) hub->showNoticeDialog();
}

void HomeLayer::loginBonusPress(engine::Ref*) {
    if (UIScene* hub = pressHub(*this)) hub->showTotalLoginDialog();
}

void HomeLayer::customServicePress(engine::Ref*) {
    if (UIScene* hub = pressHub(*this)) hub->showCustomServiceDialog();
}

void HomeLayer::adventureBattlePress(engine::Ref*) {
    UIScene* hub = pressHub(*this);
    if (!hub) return;
    // World 3 opens normal world 3, while 103 opens elite world 3; 100 itself is already elite
    // world 0.
    const int world = AccountManager::sharedAccountManager()->getCurrentWorld();
    if (world < kEliteWorldBase)
        hub->showBattleLayer(world);
    else
        hub->showEliteBattleLayer(world - kEliteWorldBase);
}

void HomeLayer::challengePressed(engine::Ref*) {
    if (UIScene* hub = pressHub(*this)) hub->showChallengeLayer();
}

// An unknown name or a foreign target gets an empty handler. A new button needs a row in the table
// as well as its method.
engine::MenuHandler HomeLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    using Press = void (HomeLayer::*)(engine::Ref*);
    static const struct {
        const char* name;
        Press press;
    } kButtons[] = {
        {"wareHousePressed", &HomeLayer::wareHousePressed},
        {"dailyQuestPressed", &HomeLayer::dailyQuestPressed},
        {"noticePressed", &HomeLayer::noticePressed},
        {"loginBonusPress", &HomeLayer::loginBonusPress},
        {"customServicePress", &HomeLayer::customServicePress},
        {"adventureBattlePress", &HomeLayer::adventureBattlePress},
        {"challengePressed", &HomeLayer::challengePressed},
    };
    for (const auto& button : kButtons)
        if (name == button.name) {
            Press press = button.press;
            // The handler holds a plain pointer to the page, so it may be called only while the
            // page lives.
            return [this, press](engine::Ref* sender) { (this->*press)(sender); };
        }
    return {};
}

// The page has no control events to bind, so each lookup gives an empty handler.
engine::ControlHandler HomeLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
