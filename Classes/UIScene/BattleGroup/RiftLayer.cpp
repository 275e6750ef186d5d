/*
 * Draws the rift page from the server's reply and leads on to the reset, team, market and battle
 * pages. Opening the page sends one request; messageReceieved loads the answer into RiftManager,
 * and setupUI then reads what it shows from RiftManager and PlayerManager. setupUI can run again,
 * because it hides the bars and removes the icons of the drawing before. The button handlers do
 * nothing unless the net state is idle.
 */
#include "UIScene/BattleGroup/RiftLayer.h"

#include "Core/Frame/HubScene.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/ClipBar.h"
#include "GameModes/RiftManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/ReplyFields.h"
#include "UIScene/BattleGroup/RiftAnimalItem.h"
#include "UIScene/GameStateHooks.h"
#include "engine/base/Log.h"

namespace {

enum : int {
    kEnemyLevelTag = 1,
    kResetsTag = 2,
    kStageTag = 3,
    kLeaderMarkerTag = 4,
    kNicknameTag = 10,
    kCoinsTag = 11,
};

constexpr int kBarZ = 100;

}  // namespace

RiftLayer* RiftLayer::create() { return engine::createAndInit<RiftLayer>(); }

engine::MenuHandler RiftLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "resetButtonPress") return [this](engine::Ref* sender) { resetButtonPress(sender); };
    if (name == "goButtonPress") return [this](engine::Ref* sender) { goButtonPress(sender); };
    if (name == "awardPress") return [this](engine::Ref* sender) { awardPress(sender); };
    if (name == "closePress") return [this](engine::Ref* sender) { closePress(sender); };
    return {};
}

bool RiftLayer::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool RiftLayer::onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                       const engine::Variant& value) {
    if (target != this) return false;
    if (propertyName == "positionOffsetX") {
        setPositionOffsetX(value.asFloat());
        return true;
    }
    if (propertyName == "positionOffsetY") {
        setPositionOffsetY(value.asFloat());
        return true;
    }
    return false;
}

void RiftLayer::setupWithScene(HubScene* scene) {
    UILayerNet::setupWithScene(scene);
    // The base class takes the scene before the request goes out. Nothing is drawn here; the page
    // fills when the reply arrives.
    sendNetMessage(MSG_RIFT_INFO);
}

void RiftLayer::messageReceieved() {
    const engine::VariantMap reply = NetManager::getInstance()->getReceieveBody();
    // An error reply returns before the state goes back to idle, so this method does not release
    // the buttons, and RiftManager is not given the reply.
    if (replies::raiseFatalError(reply)) return;
    setNetState(NET_LAYER_IDLE);
    // setupUI reads the opponent from RiftManager, so the reply has to be loaded first.
    RiftManager::getInstance()->loadEnemyTeamRiftInfo(reply);
    setupUI();
    if (PlayerManager::getInstance()->getRiftTutorialStep() < 1) gameStateHooks().startRiftTutorialStep();
}

void RiftLayer::setupUI() {
    RiftManager* rift = RiftManager::getInstance();
    PlayerManager* player = PlayerManager::getInstance();
    LabelText::set(getChildByTag(kCoinsTag), engine::formatText("%d", player->getPlayerRiftCoin()));
    // Hiding the bars first leaves none showing for missing fighters of a small team, or in the
    // success state, which returns before the loop that shows them.
    for (int i = 0; i < kMaxShownFighters; ++i) {
        if (engine::Node* bar = getChildByTag(kFirstBarTag + i)) {
            bar->setVisible(false);
            bar->setLocalZOrder(kBarZ);
        }
    }
    LabelText::set(getChildByTag(kResetsTag), engine::formatText("%d", rift->getLeftResetCount()));
    // _icons holds plain pointers to children of the page, so it is cleared as soon as they are
    // removed; keeping the entries could leave dangling pointers.
    for (RiftAnimalItem* icon : _icons) icon->removeFromParent();
    _icons.clear();
    const int stage = rift->getCurrentStageID();
    // The stage id counts from zero: with 15 stages, id 14 is the last one and shows "15/15",
    // while 15 means that all are cleared.
    if (stage >= RiftManager::kStageCount) {
        widgets::runTimeline(this, "arrange_success");
        return;
    }
    LabelText::set(getChildByTag(kStageTag), engine::formatText("%d/%d", stage + 1, RiftManager::kStageCount));
    LabelText::set(getChildByTag(kEnemyLevelTag),
                   engine::formatText("%d", player->getPlayerLevelByExp(rift->getEnemyExp()) + 1));
    LabelText::set(getChildByTag(kNicknameTag), rift->getEnemyName());

    const int count = rift->getEnemyAnimalCount();
    // This is the smaller of count and four: a count of 4 gives 4, and 5 or more also gives 4.
    const int shown = count < kMaxShownFighters + 1 ? count : kMaxShownFighters;
    engine::Node* marker = getChildByTag(kLeaderMarkerTag);
    for (int i = 0; i < shown; ++i) {
        const int hp = rift->getEnemyAnimalHpByIndex(i);
        auto* bar = dynamic_cast<ClipBar*>(getChildByTag(kFirstBarTag + i));
        auto* icon = dynamic_cast<RiftAnimalItem*>(LayoutManager::readNodeGraph(RiftAnimalItem::kLayoutFile, this));
        if (!icon) {
            ENGINE_WARN("rift page: %s cannot be read", RiftAnimalItem::kLayoutFile);
            return;
        }
        // setupItemStatus looks the fighter up by this tag, so it is set before that call.
        icon->setTag(i);
        icon->setPressDelegate(this);
        icon->setHoldDelegate(this);
        icon->setContainerDelegate(nullptr);
        widgets::runTimeline(icon, hp != 0 ? "arrange_normal" : "arrange_dead");
        icon->setupItemStatus();
        // The icon takes its column from its bar and its row from the leader marker, plus the
        // offsets: a bar at x 120 with an offset of 10 puts the icon at 130. The marker later
        // moves only sideways, so the row is the same for all icons.
        const float column = bar ? bar->getPositionX() : 0.0f;
        const float row = marker ? marker->getPositionY() : 0.0f;
        icon->setPosition(engine::Vec2(column + _positionOffsetX, row + _positionOffsetY));
        addChild(icon);
        _icons.push_back(icon);
        if (marker && rift->isEnemyAnimalLeaderByIndex(i)) marker->setPositionX(column);
        if (bar) {
            bar->setupBar();
            // Hit points are taken as a percentage: 35 fills the bar to 0.35.
            bar->setBarRate(static_cast<float>(hp) / 100.0f);
            bar->setVisible(true);
        }
    }
}

void RiftLayer::resetButtonPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (_scene) _scene->showRiftResetConfirmDialog();
}

void RiftLayer::goButtonPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (_scene) _scene->showTeamBuildRiftLayer();
}

void RiftLayer::awardPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (_scene) _scene->showRiftMarketLayer();
}

void RiftLayer::closePress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (_scene) _scene->showBattleBaseLayer();
}
