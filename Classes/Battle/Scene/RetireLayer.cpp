/*
 * Shows the battle's loot and progress, then either resumes the battle or retires it after
 * refreshing the player's lists. Confirming sends the requests and starts a poll that runs each
 * frame; the poll stores what has arrived and counts replies until there are enough. The network
 * manager keeps the received body, so a reply must be used before the next one is taken. Both ways
 * out end in the battle scene, which has to be set for them to have an effect.
 */
#include "Battle/Scene/RetireLayer.h"

#include "Battle/Scene/GameScene.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "GameModes/AdventureManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kWaitKey = "retireWaiting";

// Takes the reply with that id when it has arrived; false when none was
// taken or it carried "errno" (then the fatal-error path has it).
bool takeReply(_MsgEnum id) {
    NetManager* net = NetManager::getInstance();
    // The order matters: a message is received only after newMessage reports one, so a frame
    // without a reply ends here.
    if (net->newMessage(id) != 1 || net->receieveMessage(id) != 1) return false;
    const engine::VariantMap& reply = net->getReceieveBody();
    if (reply.count("errno") == 0) return true;
    SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, engine::lookup(reply, "errno").asInt());
    return false;
}

}  // namespace

RetireLayer* RetireLayer::create() { return engine::createAndInit<RetireLayer>(); }

bool RetireLayer::init() {
    // Black at alpha 200 of 255, so the battle stays dimly visible behind the dialog.
    if (!initWithColor(engine::Color4B(0, 0, 0, 200))) return false;
    _waiting = false;
    return true;
}

// The layout's timeline triggers this, so the numbers are those held by the adventure manager at
// that moment, not at creation.
void RetireLayer::setupNumber(engine::Node*) {
    AdventureManager* adventure = AdventureManager::getInstance();
    LabelText::set(getChildByTag(kGoldTag), engine::formatText("%d", adventure->getLevelLootGoldCount()));
    LabelText::set(getChildByTag(kChestTag), engine::formatText("%d", adventure->getLevelLootChestCount()));
    LabelText::set(getChildByTag(kAreaTag), engine::formatText("%d", adventure->getSaveAreaID()));
    LabelText::set(getChildByTag(kAreaCountTag), engine::formatText("%d", adventure->getMaxAreaCount()));
}

void RetireLayer::checkConfirm(engine::Ref*) {
    // A second press would send the three requests again and set the count back to zero in the
    // middle of the wait.
    if (_waiting) return;
    SoundController::getInstance()->playUIButtonOKSound();
    NetManager* net = NetManager::getInstance();
    net->sendMessage(MSG_MAIL_LIST);
    net->sendMessage(MSG_FRIEND_LIST);
    net->sendMessage(MSG_FACEBOOK_FRIEND_LIST);
    _replyCount = 0;
    _waiting = true;
    // An interval of 0 runs the poll once per frame.
    schedule([this](float dt) { updateRetireWaiting(dt); }, 0.0f, kWaitKey);
}

void RetireLayer::checkCancel(engine::Ref*) {
    if (_waiting) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    // The dialog does not remove itself; resuming is left to the scene.
    if (_gameScene) _gameScene->backFromRetire();
}

// Each kind of reply is tried once per frame, so replies may arrive in any order and several can
// be counted in one frame.
void RetireLayer::updateRetireWaiting(float) {
    NetManager* net = NetManager::getInstance();
    PlayerManager* player = PlayerManager::getInstance();
    if (takeReply(MSG_RETIRE_REPORT)) ++_replyCount;
    if (takeReply(MSG_MAIL_LIST)) {
        // takeReply returned true, so the body still belongs to this message. The next takeReply
        // may replace it, which is why the list is stored before going on.
        const engine::VariantMap& reply = net->getReceieveBody();
        if (reply.count("list")) player->setupMailList(engine::lookup(reply, "list").asList());
        ++_replyCount;
    }
    if (takeReply(MSG_FRIEND_LIST)) {
        const engine::VariantMap& reply = net->getReceieveBody();
        if (reply.count("list")) player->setupFriendList(engine::lookup(reply, "list").asList());
        ++_replyCount;
    }
    if (takeReply(MSG_FACEBOOK_FRIEND_LIST)) {
        const engine::VariantMap& reply = net->getReceieveBody();
        if (reply.count("facebookfriendlist"))
            player->setupFacebookFriendList(engine::lookup(reply, "facebookfriendlist").asList());
        ++_replyCount;
    }
    // Tests for fewer rather than for an exact number, as one frame can pass the limit: with two
    // replies counted, a retire report and the last list arriving together give 4.
    if (_replyCount < kRepliesNeeded) return;
    // The poll stops before the scene is told, so retireGame is not called again in a later frame.
    // Nothing may use this dialog after that call, since the scene removes it.
    unscheduleAllCallbacks();
    // The scene removes this dialog.
    if (_gameScene) _gameScene->retireGame();
}

engine::MenuHandler RetireLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // Handlers are given only for this dialog as target; an empty one tells the layout reader that
    // the name was not resolved here.
    if (target != this) return {};
    if (name == "checkConfirm") return [this](engine::Ref* sender) { checkConfirm(sender); };
    if (name == "checkCancel") return [this](engine::Ref* sender) { checkCancel(sender); };
    return {};
}

engine::CallFuncHandler RetireLayer::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "setupNumber") return [this](engine::Node* node) { setupNumber(node); };
    return {};
}

engine::ControlHandler RetireLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
