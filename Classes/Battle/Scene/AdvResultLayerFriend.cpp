/*
 * Fills a friend prompt from a server entry, decides which buttons fit, and turns the player's
 * choice into a request or a return to the scene. setupFriend works out the friendship state, the
 * opening timeline leads to prepareEnd, and that picks the button timeline through okOnly. okPress
 * asks okOnly again, so the buttons shown and the action taken follow one rule. Once a request is
 * out, _requestSent blocks both buttons and updateMessage polls for the answer.
 */
#include "Battle/Scene/AdvResultLayerFriend.h"

#include "Battle/Scene/ResultFriendPad.h"
#include "Battle/Scene/ResultScene.h"
#include "Battle/Scene/ResultVictoryStar.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kMessageKey = "resultFriendMessage";

// A missing timeline is logged and otherwise ignored, so the prompt stays up without that
// animation.
void runOwnTimeline(engine::Node* node, const char* name) {
    if (!widgets::runTimeline(node, name)) ENGINE_WARN("result friend prompt: no timeline \"%s\"", name);
}

}  // namespace

AdvResultLayerFriend* AdvResultLayerFriend::create() { return engine::createAndInit<AdvResultLayerFriend>(); }

void AdvResultLayerFriend::setupWithScene(ResultScene* scene, const engine::VariantMap& friendEntry, int star) {
    _scene = scene;
    _paused = false;
    setupByFriendDesc(friendEntry, star);
}

void AdvResultLayerFriend::setupByFriendDesc(const engine::VariantMap& friendEntry, int star) {
    // Filling the prompt again makes its buttons answer once more, even if an earlier request had
    // locked them.
    _requestSent = false;
    if (auto* stars = dynamic_cast<ResultVictoryStar*>(getChildByTag(kStarTag))) stars->arrangeStar(star);
    // The entry has to be stored before setupFriend, which reads the user id and the list state
    // from the member and not from the parameter.
    _friendEntry = friendEntry;
    setupFriend();
    if (auto* pad = dynamic_cast<ResultFriendPad*>(getChildByTag(kFriendPadTag))) {
        PlayerManager* player = PlayerManager::getInstance();
        // The level found from the experience is passed on one higher: a result of 4 reaches the
        // pad as 5.
        pad->setupWithFriendName(engine::lookup(_friendEntry, "nickname").asString(),
                                 player->getPlayerLevelByExp(engine::lookup(_friendEntry, "userexp").asInt()) + 1,
                                 _friendEntry);
    }
    runOwnTimeline(this, "play_prepare");
}

void AdvResultLayerFriend::setupFriend() {
    PlayerManager* player = PlayerManager::getInstance();
    _alreadyFriend = player->isPlayerAlreadyFriend(engine::lookup(_friendEntry, "userid").asInt());
    // The full-list flag matters just for someone who is not a friend yet; for a friend, okOnly is
    // true and both notes are hidden whatever it holds.
    if (!_alreadyFriend) _listFull = engine::lookup(_friendEntry, "isfriendmax").asBool();
    engine::Node* fullNote = getChildByTag(kListFullNoteTag);
    engine::Node* inviteNote = getChildByTag(kInviteNoteTag);
    // Without an offer both notes are hidden; with one, _listFull selects exactly one of the two.
    const bool offer = !_alreadyFriend && !TutorialManager::getInstance()->getIsTutorialRunning();
    if (fullNote) fullNote->setVisible(offer && _listFull);
    if (inviteNote) inviteNote->setVisible(offer && !_listFull);
}

bool AdvResultLayerFriend::okOnly() const {
    // The tutorial state is asked at the time of the call, not stored at setup, so a tutorial that
    // starts or ends in between changes the answer.
    return _alreadyFriend || _listFull || TutorialManager::getInstance()->getIsTutorialRunning();
}

void AdvResultLayerFriend::prepareEnd() { runOwnTimeline(this, okOnly() ? "play_ok" : "play_ok_cancel"); }

void AdvResultLayerFriend::okPress(engine::Ref*) {
    // While a request is pending, a second press must neither send it again nor leave before the
    // reply.
    if (_requestSent) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (okOnly()) {
        if (_scene) _scene->friendEnd();
        return;
    }
    // This exit comes before _requestSent is set, so both buttons still work after the dialog.
    if (PlayerManager::getInstance()->isFriendFull()) {
        if (_scene) _scene->showFriendFullDialog();
        return;
    }
    engine::VariantMap body;
    body["userid"] = engine::lookup(_friendEntry, "userid").asInt();
    NetManager::getInstance()->sendMessage(MSG_ADD_FRIEND, body);
    // An interval of 0 runs the poll every frame. It is scheduled here, not at setup, because
    // there is no reply to wait for before the request is sent.
    schedule([this](float dt) { updateMessage(dt); }, 0.0f, kMessageKey);
    _requestSent = true;
}

void AdvResultLayerFriend::cancelPress(engine::Ref*) {
    if (_requestSent) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (_scene) _scene->friendEnd();
}

void AdvResultLayerFriend::updateMessage(float) {
    NetManager* net = NetManager::getInstance();
    // Unless both calls return 1 the reply is not there yet, and the next frame tries again.
    if (net->newMessage(MSG_ADD_FRIEND) != 1 || net->receieveMessage(MSG_ADD_FRIEND) != 1) return;
    // Polling ends before the reply is handled, so one answer cannot trigger friendEnd or the
    // error dialog twice.
    unscheduleAllCallbacks();
    const engine::VariantMap& reply = net->getReceieveBody();
    if (reply.count("errno")) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, engine::lookup(reply, "errno").asInt());
        return;
    }
    if (_scene) _scene->friendEnd();
}

void AdvResultLayerFriend::pauseLayer() {
    // The flag keeps onExit from running twice through this method. setupWithScene clears it,
    // setupByFriendDesc does not.
    if (_paused) return;
    onExit();
    _paused = true;
}

engine::MenuHandler AdvResultLayerFriend::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // Names are bound just when this layer is the target; for another target or an unknown name an
    // empty handler is returned.
    if (target != this) return {};
    if (name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    if (name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return {};
}

engine::CallFuncHandler AdvResultLayerFriend::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "prepareEnd") return [this](engine::Node*) { prepareEnd(); };
    return {};
}

engine::ControlHandler AdvResultLayerFriend::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
