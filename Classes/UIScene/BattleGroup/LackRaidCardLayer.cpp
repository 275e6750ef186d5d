/*
 * Lets the player pay diamonds for the sweep cards that are missing. Set-up stores the stage, type
 * and count, and rearrangeDialog picks one of three timelines: privilege, normal or buy. okPress
 * sends the sweep, and the reply updates diamonds and cards before the result scene opens. Coming
 * back from a purchase runs rearrangeDialog again with the stored count.
 */
#include "UIScene/BattleGroup/LackRaidCardLayer.h"

#include "Core/DataManager.h"
#include "Core/Frame/HubScene.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/ReplyFields.h"
#include "UIScene/BattleGroup/VipRow.h"
#include "engine/base/Log.h"

namespace {

enum : int {
    kDiamondTag = 0,
    kPriceTag = 1,
};

}  // namespace

LackRaidCardLayer* LackRaidCardLayer::create() { return engine::createAndInit<LackRaidCardLayer>(); }

engine::MenuHandler LackRaidCardLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    if (name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    if (name == "privilegePress") return [this](engine::Ref* sender) { privilegePress(sender); };
    if (name == "buyPress") return [this](engine::Ref* sender) { buyPress(sender); };
    return {};
}

void LackRaidCardLayer::setupWithScene(HubScene* scene, int stageKey, StageType type, int count) {
    AlertDialogNet::setupWithScene(scene);
    _stageKey = stageKey;
    _stageType = type;
    _count = count;
    rearrangeDialog();
}

void LackRaidCardLayer::rearrangeDialog() {
    // Without the VIP right no price is worked out, and _price keeps its earlier value.
    if (!viprow::boolOf("DiamondsSweepOn")) {
        widgets::runTimeline(this, "arrange_privilege");
        return;
    }
    PlayerManager* player = PlayerManager::getInstance();
    LabelText::set(getChildByTag(kDiamondTag), engine::formatText("%d", player->getPlayerDiamond()));
    // Covers the missing cards, not the whole sweep: with a count of 5, 2 cards held and a
    // constant of 3, the price is (5 - 2) * 3 = 9. A balance of 9 then runs "arrange_normal", and
    // 8 runs "arrange_buy".
    _price =
        (_count - player->getRaidCard()) * DataManager::getInstance()->getConstantParam("SWEEP_CONSUME_POINT").asInt();
    LabelText::set(getChildByTag(kPriceTag), engine::formatText("%d", _price));
    widgets::runTimeline(this, player->getPlayerDiamond() >= _price ? "arrange_normal" : "arrange_buy");
}

void LackRaidCardLayer::updateIAPBack() { rearrangeDialog(); }

void LackRaidCardLayer::okPress(engine::Ref*) {
    // Sends the full count, not the number of missing cards.
    sendNetMessage(MSG_RAID, engine::VariantMap{{"stageid", _stageKey}, {"raid", _count}, {"type", _stageType}});
}

void LackRaidCardLayer::cancelPress(engine::Ref*) {
    // The dialog cannot be cancelled while a request is running, so the reply still finds it open.
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (HubScene* scene = getScene()) scene->returnFromDialog();
}

void LackRaidCardLayer::privilegePress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (HubScene* scene = getScene()) scene->showPrivilegeShop(this);
}

void LackRaidCardLayer::buyPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (HubScene* scene = getScene()) scene->showInstantShop(this);
}

void LackRaidCardLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap reply = net->getReceieveBody();
    if (replies::raiseFatalError(reply)) return;
    if (net->getReceievePara() != MSG_RAID) return;
    SoundController::getInstance()->playUIButtonOKSound();
    setNetState(NET_DIALOG_IDLE);
    PlayerManager* player = PlayerManager::getInstance();
    // A field absent from the reply falls back to the current value, so the balance is not reset.
    // Both balances are stored before the scene changes.
    player->setDiamond(replies::intOf(reply, "jewel", player->getPlayerDiamond()));
    player->setRaidCard(replies::intOf(reply, "raidcard", player->getRaidCard()));
    SceneManager::getInstance()->changeRaidResultScene(replies::listOf(reply, "raidlist"), _stageType, _stageKey);
}
