/*
 * Sends two reports, waits until both are answered, then walks the page through its animations to
 * the tap that leaves it. Control passes from updateResultWaiting to prepareEnd, on to the cup
 * pad, back through cupEnd, and with a promotion through the league pad to promoteOver. Each step
 * starts from the previous one's call-back, and _canTap stays false until the last, so a step that
 * never reports back would hold the player on the page. IsWin must be set before setupWithScene,
 * which reads it for the banners and the report.
 */
#include "Battle/Scene/DuelResultLayer.h"

#include "Battle/Scene/DuelResultCup.h"
#include "Battle/Scene/DuelResultLeague.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "GameModes/DualManager.h"
#include "Network/NetManager.h"
#include "Platform/ThirdPartySDKManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

namespace {

constexpr const char* kWaitKey = "duelResultWaiting";
constexpr int kResultDuel = 1;
// A reply's index here is also its bit in _taken, so reordering the list changes both together.
const _MsgEnum kReplies[DuelResultLayer::kReplyCount] = {MSG_DUEL_RESULT, MSG_QUEST_BATTLE_UPLOAD};

// Tells an absent key from a real 0, which asInt alone would not let the caller choose.
int intOr(const engine::VariantMap& map, const char* key, int fallback) {
    const engine::Variant& value = engine::lookup(map, key);
    return value.isNull() ? fallback : value.asInt();
}

}  // namespace

DuelResultLayer* DuelResultLayer::create() { return engine::createAndInit<DuelResultLayer>(); }

// The listener's lambdas capture this page, so they must not outlive it.
DuelResultLayer::~DuelResultLayer() { getEventDispatcher()->removeEventListenersForTarget(this); }

DuelResultCup* DuelResultLayer::getCupPad() const { return dynamic_cast<DuelResultCup*>(getChildByTag(kCupTag)); }

DuelResultLeague* DuelResultLayer::getLeaguePad() const {
    return dynamic_cast<DuelResultLeague*>(getChildByTag(kLeagueTag));
}

void DuelResultLayer::setupWithScene(ResultScene* scene) {
    _scene = scene;
    if (!widgets::runTimeline(this, "arrange_prepare")) ENGINE_WARN("duel result: no timeline \"arrange_prepare\"");
    if (engine::Node* banner = getChildByTag(IsWin ? kWinTag : kLoseTag)) banner->setVisible(true);
    if (engine::Node* other = getChildByTag(IsWin ? kLoseTag : kWinTag)) other->setVisible(false);

    NetManager* net = NetManager::getInstance();
    engine::VariantMap body;
    body["userid"] = DualManager::getInstance()->getDuelUserID();
    body["iswin"] = IsWin;
    net->sendMessage(MSG_DUEL_RESULT, body);
    engine::VariantMap upload;
    // A separate report with its own reply; the page waits for it although nothing in that reply
    // is read.
    upload["list"] = DailyQuestManager::getInstance()->getQuestBattleUploadData();
    net->sendMessage(MSG_QUEST_BATTLE_UPLOAD, upload);

    _replyCount = 0;
    _taken = 0;
    schedule([this](float dt) { updateResultWaiting(dt); }, 0.0f, kWaitKey);
    _canTap = false;
    SoundController::getInstance()->playUIBgm();
    if (ThirdPartySDKManager::isVarnokVersion()) {
        if (engine::Node* league = getChildByTag(kLeagueTag)) league->setVisible(false);
    }

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void DuelResultLayer::updateResultWaiting(float) {
    NetManager* net = NetManager::getInstance();
    for (int i = 0; i < kReplyCount; ++i) {
        // A reply taken once is never handled again.
        if ((_taken & (1u << i)) != 0) continue;
        const _MsgEnum id = kReplies[i];
        if (net->newMessage(id) != 1 || net->receieveMessage(id) != 1) continue;
        const engine::VariantMap& reply = net->getReceieveBody();
        // Neither the bit nor the count is set on this path, so the total stays below two and the
        // wait goes on.
        if (reply.count("errno")) {
            SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, engine::lookup(reply, "errno").asInt());
            continue;
        }
        if (id == MSG_DUEL_RESULT) {
            // Without a "rise" the player is not promoted.
            _leagueRise = intOr(reply, "rise", -1);
            _oldCup = intOr(reply, "oldcup", 0);
            _addCup = intOr(reply, "addcup", 0);
        }
        // If the upload is answered first, _taken becomes 2 with one reply counted; the duel reply
        // then makes it 3 with two counted.
        _taken |= 1u << i;
        ++_replyCount;
    }
    if (_replyCount < kReplyCount) return;

    // Stopped before the animations start; another pass would find the count complete and start
    // them again.
    unschedule(kWaitKey);
    engine::Node* cups = getChildByTag(kCupTag);
    // Puts the old count on the label before the pad comes into view; setupWithCup writes it again
    // when the count begins.
    if (cups) LabelText::set(cups->getChildByTag(DuelResultCup::kCountTag), engine::formatText("%d", _oldCup));
    // The emblem shows the league held before the duel, since the new one is stored no earlier
    // than cupEnd.
    if (DuelResultLeague* league = getLeaguePad())
        league->setupWithLayer(this, PlayerManager::getInstance()->getDuelGroup());
    if (!widgets::runTimeline(this, "play_prepare")) {
        ENGINE_WARN("duel result: no timeline \"play_prepare\"; the count starts at once");
        prepareEnd();
    }
}

void DuelResultLayer::prepareEnd() {
    DuelResultCup* cups = getCupPad();
    if (DuelResultLeague* league = getLeaguePad()) league->playEnter(PlayerManager::getInstance()->getDuelGroup());
    if (cups) {
        cups->setupWithCup(_oldCup, _addCup, this);
    } else {
        ENGINE_WARN("duel result: no cup pad; the count is skipped");
        // Called in the pad's place, so a layout without one still reaches the promotion or the
        // tap.
        cupEnd();
    }
}

void DuelResultLayer::cupEnd() {
    DuelResultLeague* league = getLeaguePad();
    // All three must hold: an edition with leagues, a rise of 0 or more, and a pad to play it.
    // Otherwise there is no promoteOver to wait for, and the tap opens at once.
    if (!ThirdPartySDKManager::isVarnokVersion() && _leagueRise >= 0 && league) {
        PlayerManager::getInstance()->setDuelGroup(_leagueRise);
        league->playPromote(_leagueRise);
        SoundController::getInstance()->playSound("SE_hud_pvp_promoted.mp3");
    } else {
        _canTap = true;
    }
}

void DuelResultLayer::promoteOver() { _canTap = true; }

void DuelResultLayer::playClickNext() { _canTap = true; }

// Refuses touches while the animations play and again after leaving.
bool DuelResultLayer::onTouchBegan(engine::Touch*, engine::Event*) { return _canTap && !_left; }

void DuelResultLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // One tap leaves; a second before the switch lands changes nothing.
    if (_left) return;
    // Set before the scene change is requested, so a further touch finds it already true.
    _left = true;
    SoundController::getInstance()->playUIButtonOKSound();
    SceneManager::getInstance()->changeUISceneFromResult(kResultDuel);
    // The record has to last until here: setupWithScene takes the opponent's id from it for the
    // report.
    DualManager::getInstance()->resetDualManager();
}

// The other steps arrive as direct calls from the pads, so prepareEnd is the one name this layout
// needs.
engine::CallFuncHandler DuelResultLayer::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "prepareEnd") return [this](engine::Node*) { prepareEnd(); };
    return {};
}
