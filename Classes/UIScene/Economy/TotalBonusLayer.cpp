/*
 * Runs a two-request exchange with the server and draws its replies on the day icons. Set-up asks
 * for the calendar and a claim asks for the reward; _asked keeps which of the two was last sent,
 * and messageReceieved uses it to pick takeCalendar or takeClaim. The day count that takeCalendar
 * stores in PlayerManager is what takeClaim later uses to find today's icon, so the calendar has
 * to arrive before a claim.
 */
#include "UIScene/Economy/TotalBonusLayer.h"

#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "UIScene/Economy/BonusIcon.h"
#include "UIScene/Economy/RewardCredit.h"
#include "UIScene/HubNavigator.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

namespace {
// An entry with fewer elements than this is skipped, and its icon stays as the layout made it.
constexpr std::size_t kEntryLength = 3;
}  // namespace

TotalBonusLayer* TotalBonusLayer::create() { return engine::createAndInit<TotalBonusLayer>(); }

void TotalBonusLayer::setupWithScene(HubScene* scene) {
    AlertDialogNet::setupWithScene(scene);
    // _asked changes only when the send succeeds, so a refused send cannot redirect the handling
    // of a reply.
    if (sendNetMessage(MSG_LOGIN_BONUS_STATE)) _asked = MSG_LOGIN_BONUS_STATE;
    widgets::runTimeline(this, "arrange_play_claim");
}

void TotalBonusLayer::claimPress(engine::Ref*) {
    // One request at a time: a press while a reply is pending is dropped, which also stops a
    // double tap from claiming twice.
    if (getNetState() != NET_DIALOG_IDLE) return;
    if (sendNetMessage(MSG_CLAIM_LOGIN_BONUS)) _asked = MSG_CLAIM_LOGIN_BONUS;
}

void TotalBonusLayer::cancelPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    closeDialog();
}

void TotalBonusLayer::closeDialog() {
    auto* hub = dynamic_cast<UIScene*>(getScene());
    // This call replaces the dialog, so no member may be touched after it; the tutorial trigger is
    // static and needs none.
    if (hub) hub->showHomeLayer();
    TutorialTriggers::raise(TutorialEvent::LoginBonusClosed);
}

void TotalBonusLayer::messageReceieved() {
    const engine::VariantMap body = NetManager::getInstance()->getReceieveBody();
    const engine::Variant& error = engine::lookup(body, "errno");
    if (!error.isNull()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error.asInt());
        return;
    }
    // Goes idle before the handlers run, because takeClaim may close the dialog and the state
    // could not be set afterwards.
    setNetState(NET_DIALOG_IDLE);
    if (_asked == MSG_LOGIN_BONUS_STATE)
        takeCalendar(body);
    else if (_asked == MSG_CLAIM_LOGIN_BONUS)
        takeClaim(body);
}

void TotalBonusLayer::takeCalendar(const engine::VariantMap& body) {
    const int total = engine::lookup(body, "totallogin").asInt();
    const bool claimable = engine::lookup(body, "isget").asBool();
    PlayerManager* player = PlayerManager::getInstance();
    player->setPlayerTotalLogin(total);
    player->setIsFirstLogin(claimable);
    const engine::VariantList& days = engine::lookup(body, "goods_list").asList();
    for (std::size_t i = 0; i < days.size(); ++i) {
        const int day = static_cast<int>(i);
        auto* icon = dynamic_cast<BonusIcon*>(getChildByTag(day));
        const engine::VariantList& entry = days[i].asList();
        if (!icon || entry.size() < kEntryLength) {
            ENGINE_LOG("login bonus: day %d skipped (%s)", day + 1, icon ? "short entry" : "no icon for it");
            continue;
        }
        icon->setupWithItemDesc(entry);
        icon->setBonusLayer(this);
        // Days count from 0 and total from 1, so today is total - 1. With total 5, days 0 to 3 are
        // claimed, and day 4 is claimed only when claimable is false.
        const bool claimed = day < total - 1 || (day == total - 1 && !claimable);
        icon->arrangeState(claimed);
    }
    widgets::runTimeline(this, claimable ? "arrange_normal" : "arrange_claimed");
}

void TotalBonusLayer::takeClaim(const engine::VariantMap& body) {
    SoundController::getInstance()->playUIButtonOKSound();
    PlayerManager* player = PlayerManager::getInstance();
    player->setIsFirstLogin(false);
    // The stored total counts today, so a total of 5 finds the icon tagged 4.
    auto* today = dynamic_cast<BonusIcon*>(getChildByTag(player->getPlayerTotalLogin() - 1));
    // False both when the icon is missing and when its timeline does not start; either way the
    // dialog is closed below.
    const bool animating = today && widgets::runTimeline(today, "arrange_claimed_animation");
    widgets::runTimeline(this, "arrange_play_claim");
    // Credited before the top bar is redrawn, since the bar reads the player state.
    RewardCredit::credit(RewardCredit::Source::LoginBonus, engine::lookup(body, "type").asInt(),
                         engine::lookup(body, "goods").asList(), getScene());
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (hub)
        if (auto* navigator = dynamic_cast<HubNavigator*>(hub->getNavLayer())) navigator->updateAllState();
    // Without today's icon no animation would ever end the dialog.
    if (!animating) closeDialog();
}

engine::MenuHandler TotalBonusLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "claimPress") return [this](engine::Ref* sender) { claimPress(sender); };
    if (name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return {};
}
