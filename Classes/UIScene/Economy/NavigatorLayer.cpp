/*
 * Shows the player's figures, badges and tabs in the hub's bar and turns its buttons into page
 * changes on the hub. setupWithScene fills everything once; after that update refreshes the energy
 * countdown, event badges and tabs on each frame, and repeats the full fill only when the shop
 * manager is marked dirty. Most presses pass through acceptPress, which refuses them while the
 * page, dialog or store found in the scene is waiting. The detail panel's state is held in
 * _detailOpen, which has to change together with its timeline.
 */
#include "UIScene/Economy/NavigatorLayer.h"

#include "Core/AccountManager.h"
#include "Core/Frame/AlertDialogNet.h"
#include "Core/Frame/UILayerNet.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "Platform/ShopManager.h"
#include "PlayerManager/AchievementManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/HubPurchaseState.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"

namespace {

constexpr int kThousandsFrom = 1000000;

// Accepts null, so a layout may lack a badge or lock without each caller having to test for it.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setText(engine::Node* parent, int tag, const std::string& text) {
    LabelText::set(parent->getChildByTag(tag), text);
}

// Any one of the three unlocks is enough to open the battle tab.
bool exploreUnlocked(const PlayerManager& player) {
    return player.isMaterialLevelUnlock() || player.isBlackMarketUnlock() || player.isRiftLevelUnlock();
}

}  // namespace

NavigatorLayer* NavigatorLayer::create() { return engine::createAndInit<NavigatorLayer>(); }

bool NavigatorLayer::init() { return initWithColor(engine::Color4B(0, 0, 0, 0)); }

// Amounts below a million are written in full and larger ones in whole thousands, rounded down:
// 999999 stays "999999", 1000000 becomes "1000K" and 1234567 becomes "1234K".
std::string NavigatorLayer::thousandsText(int value) {
    if (value < kThousandsFrom) return engine::formatText("%d", value);
    return engine::formatText("%dK", value / 1000);
}

// Minutes are not carried into hours: 125 seconds give "02:05" and 3600 give "60:00".
std::string NavigatorLayer::countdownText(int seconds) {
    return engine::formatText("%02d:%02d", seconds / 60, seconds % 60);
}

// Null while the bar is in no scene or in one that is not the hub, so callers test it before use.
UIScene* NavigatorLayer::hub() const { return dynamic_cast<UIScene*>(getScene()); }

void NavigatorLayer::setupWithScene(HubScene* scene) {
    UILayer::setupWithScene(scene);
    scheduleUpdate();
    // Cleared before updateAllState, whose hideDetail then returns at once and starts no timeline
    // during setup.
    _detailOpen = false;
    updateAllState();
    updateArenaButtonState();
}

void NavigatorLayer::updateAllState() {
    PlayerManager* player = PlayerManager::getInstance();
    const int levelExp = player->getPlayerCurrentLevelExpByExp(player->getPlayerExp());
    // The second number is the sum of what is earned in this level and what is still to come: 30
    // earned with 70 to go shows "30/100".
    setText(this, kExpLabel, engine::formatText("%d/%d", levelExp, levelExp + player->getPlayerNextExp()));
    setText(this, kEnergyLabel, engine::formatText("%d/%d", player->getPlayerEnergy(), player->getPlayerMaxEnergy()));
    // Levels count from 0 in the player state and from 1 on screen, so a stored 0 shows "1"; the
    // animal level below is treated alike.
    setText(this, kLevelLabel, engine::formatText("%d", player->getPlayerLevel() + 1));
    setText(this, kNameLabel, player->getPlayerName());
    setText(this, kGoldLabel, thousandsText(player->getPlayerGold()));
    setText(this, kFeatLabel, thousandsText(player->getPlayerFeat()));
    setText(this, kDiamondLabel, engine::formatText("%d", player->getPlayerDiamond()));
    setText(this, kPlayerIdLabel, engine::formatText("%d", AccountManager::sharedAccountManager()->getPlayerID()));
    setText(this, kAnimalLevelLabel, engine::formatText("%d", player->getPlayerMaxAnimalLevel() + 1));
    NetManager* net = NetManager::getInstance();
    setText(this, kServerLabel, net->getServerNameByServerID(net->getServerUID()));
    checkNewIcon();
    updateVipState();
    // A full refresh also folds an open detail panel.
    hideDetail();
}

void NavigatorLayer::checkNewIcon() {
    engine::Node* mail = getChildByTag(kMailBadge);
    engine::Node* home = getChildByTag(kHomeBadge);
    engine::Node* summon = getChildByTag(kSummonBadge);
    // All three badges go out first and are lit again only for a reason that still holds, so a
    // badge vanishes once its cause is gone.
    show(mail, false);
    show(home, false);
    show(summon, false);

    PlayerManager* player = PlayerManager::getInstance();
    if (player->hasNewMail()) show(mail, true);
    if (AchievementManager::getInstance()->hasNewAchievement() || DailyQuestManager::getInstance()->hasNewQuest() ||
        player->isAnimalReformAvaliable() || player->isEquipFuseAvaliable() || player->getFirstLogin() ||
        !NetManager::getInstance()->isAllNoticeRead())
        show(home, true);
    // Either free draw is enough, and a remaining time of 0 or less counts as ready.
    if (player->getNextFreeDrawTime() < 1 || player->getNextFreeGoldDrawTime() < 1) show(summon, true);
}

// Level 0 hides the badge and its decoration and restores the plain star; a level of 3 shows
// "Navigator_vip_3.png" and the VIP star.
void NavigatorLayer::updateVipState() {
    const int vip = PlayerManager::getInstance()->getVipLevel();
    engine::Node* badge = getChildByTag(kVipBadge);
    show(getChildByTag(kVipDecoration), vip > 0);
    show(badge, vip > 0);
    if (vip > 0) {
        widgets::showFrame(badge, engine::formatText("Navigator_vip_%d.png", vip));
        widgets::showFrame(getChildByTag(kExpStar), "exp_star_vip.png");
    } else {
        widgets::showFrame(getChildByTag(kExpStar), "exp_star.png");
    }
}

// Runs on each frame, so a new unlock, an event or a change of page reaches the tabs without a
// call from outside.
void NavigatorLayer::updateArenaButtonState() {
    PlayerManager* player = PlayerManager::getInstance();
    const bool pvp = player->isPVPUnlock();
    show(getChildByTag(kDuelLockA), !pvp);
    show(getChildByTag(kDuelLockB), !pvp);
    // The "new" mark needs the mode unlocked and its tutorial not begun, that is, a step below 1;
    // the battle mark follows the same rule.
    show(getChildByTag(kDuelNew), pvp && player->getDuelTutorialStep() < 1);

    const bool explore = exploreUnlocked(*player);
    show(getChildByTag(kBattleLockA), !explore);
    show(getChildByTag(kBattleLockB), !explore);
    show(getChildByTag(kBattleNew), explore && player->getExploreTutorialStep() < 1);

    show(getChildByTag(kBattleEventBadge), explore && (player->isLevelEvent() || player->isMarketEvent()));

    UIScene* scene = hub();
    // Without a hub the store tab is taken as the current one.
    const int current = scene ? scene->getCurrentBaseLayerIndex() : kTabStore;
    engine::Node* tabs = getChildByTag(kTabs);
    engine::Node* blanks = getChildByTag(kSelectedTabs);
    // The loop index is at once the tab number and the child tag in both containers, so tab i and
    // blank i belong together.
    for (int i = 0; i < kTabCount; ++i) {
        auto* tab = tabs ? dynamic_cast<engine::MenuItem*>(tabs->getChildByTag(i)) : nullptr;
        engine::Node* blank = blanks ? blanks->getChildByTag(i) : nullptr;
        if (!tab) {
            show(blank, false);
            continue;
        }
        // The current tab is the disabled one. With current 2, tab 2 is disabled and its blank
        // shows, while the others stay enabled with their blanks hidden.
        const bool enabled = i != current;
        if (tab->isEnabled() != enabled) tab->setEnabled(enabled);
        if (i == kTabBattle) tab->setVisible(explore);
        if (i == kTabDuel) tab->setVisible(pvp);
        // Has to follow the visibility changes above: a tab hidden because its mode is locked
        // shows no blank, even when it is current.
        show(blank, tab->isVisible() && !tab->isEnabled());
    }
}

// Does nothing when the panel is closed, so repeated refreshes do not restart the normal timeline.
void NavigatorLayer::hideDetail() {
    if (!_detailOpen) return;
    _detailOpen = false;
    widgets::runTimeline(this, "arrange_normal");
}

// The first place that holds a known type gives the answer: base layer, then layer, then dialog,
// then store. An idle networked base page therefore returns false before the others are looked at.
bool NavigatorLayer::checkIsNetWaiting() const {
    const engine::Node* scene = getScene();
    if (!scene) return false;
    if (engine::Node* base = scene->getChildByTag(UI_TAG_BASE_LAYER)) {
        if (auto* page = dynamic_cast<UILayerNet*>(base)) return page->getNetState() != NET_LAYER_IDLE;
        // The store is asked for its purchase flag, as it is no UILayerNet with a net state to
        // read. A base layer of neither type falls through to the next place.
        if (auto* store = dynamic_cast<HubPurchaseState*>(base)) return store->getIsPurchase();
    }
    if (auto* page = dynamic_cast<UILayerNet*>(scene->getChildByTag(UI_TAG_LAYER)))
        return page->getNetState() != NET_LAYER_IDLE;
    if (auto* dialog = dynamic_cast<AlertDialogNet*>(scene->getChildByTag(UI_TAG_DIALOG)))
        return dialog->getNetState() != NET_DIALOG_IDLE;
    if (auto* store = dynamic_cast<HubPurchaseState*>(scene->getChildByTag(UI_TAG_STORE)))
        return store->getIsPurchase();
    return false;
}

void NavigatorLayer::showEnergyCountdown() {
    PlayerManager* player = PlayerManager::getInstance();
    const int energy = player->getPlayerEnergy();
    const int maxEnergy = player->getPlayerMaxEnergy();
    // Energy at or above the maximum stops the countdown: 12 of 10 hides the time and its
    // decorations but still shows "12/10".
    const bool counting = energy < maxEnergy;
    engine::Node* time = getChildByTag(kEnergyTimeLabel);
    show(getChildByTag(kEnergyTimeDecorationA), counting);
    show(getChildByTag(kEnergyTimeDecorationB), counting);
    show(time, counting);
    if (counting) LabelText::set(time, countdownText(player->getPlayerEnergyTime()));
    setText(this, kEnergyLabel, engine::formatText("%d/%d", energy, maxEnergy));
}

void NavigatorLayer::update(float) {
    showEnergyCountdown();
    PlayerManager* player = PlayerManager::getInstance();
    show(getChildByTag(kHiddenNode), false);
    show(getChildByTag(kSummonEventBadge), player->isSummoneEvent());
    show(getChildByTag(kStoreEventBadge), player->isIAPEvent());
    updateArenaButtonState();
    ShopManager* shop = ShopManager::getInstance();
    if (shop->checkShopDirty()) {
        updateAllState();
        // The mark is cleared after the refresh; left set, it would repeat the full fill on each
        // frame and fold the detail panel as soon as it opened.
        shop->setShopDirty(false);
    }
}

// --- buttons ---

bool NavigatorLayer::acceptPress() const {
    // A refused press ends before the sound, so the player hears only presses that were accepted.
    if (checkIsNetWaiting()) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    return true;
}

void NavigatorLayer::homePressed(engine::Ref*) {
    // acceptPress comes first in the condition, so hub() is not asked while a request is pending;
    // the handlers below follow the same pattern.
    if (acceptPress() && hub()) hub()->showHomeLayer();
}

void NavigatorLayer::battlePressed(engine::Ref*) {
    if (acceptPress() && hub()) hub()->showBattleBaseLayer();
}

void NavigatorLayer::duelPressed(engine::Ref*) {
    if (acceptPress() && hub()) hub()->showDuelLayer();
}

void NavigatorLayer::magicPressed(engine::Ref*) {
    if (acceptPress() && hub()) hub()->showMagicLayer();
}

void NavigatorLayer::shopPressed(engine::Ref*) {
    if (acceptPress() && hub()) hub()->showShopLayer();
}

void NavigatorLayer::socialityPressed(engine::Ref*) {
    if (acceptPress() && hub()) hub()->showSoicalLayer();
}

void NavigatorLayer::chargeEnergyPress(engine::Ref*) {
    if (!acceptPress() || !hub()) return;
    PlayerManager* player = PlayerManager::getInstance();
    // Full or overfull energy leads to the notice instead of the charge dialog: 10 of 10 and 12 of
    // 10 both count as full.
    if (player->getPlayerEnergy() >= player->getPlayerMaxEnergy())
        hub()->showEnergyFullDialog();
    else
        hub()->showEnergyDialog(false);
}

void NavigatorLayer::chargeDiamondPress(engine::Ref*) {
    if (acceptPress() && hub()) hub()->showInstantShop(nullptr);
}

void NavigatorLayer::chargeCoinPress(engine::Ref*) {
    if (acceptPress() && hub()) hub()->showGoldExchangeDialog(false);
}

void NavigatorLayer::chargeFeatPress(engine::Ref*) {
    if (acceptPress() && hub()) hub()->showFeatExchangeDialog(false);
}

// One button both opens and closes the panel, and it needs no hub because only the bar's own
// timeline changes.
void NavigatorLayer::detailPress(engine::Ref*) {
    if (!acceptPress()) return;
    if (_detailOpen) {
        hideDetail();
        return;
    }
    _detailOpen = true;
    widgets::runTimeline(this, "arrange_detail");
}

void NavigatorLayer::blankButtonPress(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    UIScene* scene = hub();
    if (!button || !scene) return;
    // The sender's tag is read as a tab number, and the hub is asked to return to that tab's base
    // page. This press does not go through acceptPress, so it plays no sound here.
    switch (button->getTag()) {
        case kTabHome:
            scene->returnHomeLayer();
            break;
        case kTabBattle:
            scene->returnBattleLayer();
            break;
        case kTabDuel:
            scene->returnDuelLayer();
            break;
        case kTabSocial:
            scene->returnSoicalLayer();
            break;
        default:
            // The summon and store tabs have nothing above their base page to close.
            break;
    }
}

engine::MenuHandler NavigatorLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // Names are resolved only for the bar itself; another target, like an unknown name, gives an
    // empty handler.
    if (target != this) return {};
    using Press = void (NavigatorLayer::*)(engine::Ref*);
    // Links the names used in the layout to the methods, and is built once for all bars. A new
    // button needs its row here, or its press resolves to nothing.
    static const struct {
        const char* name;
        Press press;
    } kButtons[] = {
        {"homePressed", &NavigatorLayer::homePressed},
        {"battlePressed", &NavigatorLayer::battlePressed},
        {"duelPressed", &NavigatorLayer::duelPressed},
        {"magicPressed", &NavigatorLayer::magicPressed},
        {"shopPressed", &NavigatorLayer::shopPressed},
        {"socialityPressed", &NavigatorLayer::socialityPressed},
        {"chargeEnergyPress", &NavigatorLayer::chargeEnergyPress},
        {"chargeDiamondPress", &NavigatorLayer::chargeDiamondPress},
        {"chargeCoinPress", &NavigatorLayer::chargeCoinPress},
        {"chargeFeatPress", &NavigatorLayer::chargeFeatPress},
        {"detailPress", &NavigatorLayer::detailPress},
        {"blankButtonPress", &NavigatorLayer::blankButtonPress},
    };
    for (const auto& button : kButtons)
        if (name == button.name) {
            Press press = button.press;
            // The method pointer is copied into the handler but the bar is held as a bare pointer,
            // so the handler must not be called after the bar is gone.
            return [this, press](engine::Ref* sender) { (this->*press)(sender); };
        }
    return {};
}

// The bar binds no control events, so every lookup gives an empty handler.
engine::ControlHandler NavigatorLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
