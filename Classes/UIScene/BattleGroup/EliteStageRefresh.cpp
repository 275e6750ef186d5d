#include "UIScene/BattleGroup/EliteStageRefresh.h"

#include "Core/Frame/HubScene.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/EliteAttemptsView.h"
#include "UIScene/BattleGroup/ReplyFields.h"
#include "UIScene/BattleGroup/StageLayer.h"
#include "UIScene/BattleGroup/VipRow.h"
#include "engine/base/Log.h"

namespace {

enum : int {
    kCountTag = 0,
    kPriceTag = 1,
};

}  // namespace

EliteStageRefresh* EliteStageRefresh::create() { return engine::createAndInit<EliteStageRefresh>(); }

engine::MenuHandler EliteStageRefresh::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    if (name == "shopPress") return [this](engine::Ref* sender) { shopPress(sender); };
    if (name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return {};
}

void EliteStageRefresh::setupWithScene(HubScene* scene, int stageKey, StageLayer* stageLayer) {
    setupWithScene(scene, stageKey, static_cast<EliteAttemptsView*>(stageLayer));
}

void EliteStageRefresh::setupWithScene(HubScene* scene, int stageKey, EliteAttemptsView* stagePopUp) {
    _stageKey = stageKey;
    _stagePopUp = stagePopUp;
    AlertDialogNet::setupWithScene(scene);
    sendNetMessage(MSG_VIP_EXCHANGE_INFO, engine::VariantMap{{"type", getVipPropID()}});
}

void EliteStageRefresh::takeExchangeInfo(const engine::VariantMap& reply) {
    _purchaseCount = replies::intOf(reply, "curtimes");
    _price = replies::intOf(reply, "jewel");
    _dailyLimit = viprow::intOf(getVipPropName());
    LabelText::set(getChildByTag(kCountTag), engine::formatText("%d/%d", _purchaseCount, _dailyLimit));
    LabelText::set(getChildByTag(kPriceTag), engine::formatText("%d", _price));
    widgets::runTimeline(
        this, PlayerManager::getInstance()->getPlayerDiamond() >= _price ? "arrange_normal" : "arrange_diamond_lack");
}

void EliteStageRefresh::okPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    if (_purchaseCount >= _dailyLimit) {
        SoundController::getInstance()->playUIButtonOKSound();
        if (HubScene* scene = getScene()) scene->showExchangeAlertDialog(getVipPropName(), _purchaseCount);
        return;
    }
    sendNetMessage(MSG_RESET_CHALLENGE_TIMES, engine::VariantMap{{"stageid", _stageKey}});
}

void EliteStageRefresh::shopPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (HubScene* scene = getScene()) scene->showInstantShop(this);
}

void EliteStageRefresh::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap reply = net->getReceieveBody();
    if (replies::raiseFatalError(reply)) return;
    const _MsgEnum id = net->getReceievePara();
    if (id == MSG_VIP_EXCHANGE_INFO) takeExchangeInfo(reply);
    SoundController::getInstance()->playUIButtonOKSound();
    setNetState(NET_DIALOG_IDLE);
    if (id != MSG_RESET_CHALLENGE_TIMES) return;
    if (_stagePopUp) _stagePopUp->setupChanllengeTime(replies::intOf(reply, "challengetimes"));
    PlayerManager* player = PlayerManager::getInstance();
    player->setDiamond(replies::intOf(reply, "jewel", player->getPlayerDiamond()));
    HubScene* scene = getScene();
    if (!scene) return;
    scene->updateNavigatorState();
    if (getFromDialog())
        scene->returnFromDialogToDialog();
    else
        scene->returnFromDialog();
}
