/*
 * Carries a summon page through its network cycle: a press checks that the page is idle,
 * requestDraw tests the balance and sends, and messageReceieved sorts the reply by message number.
 * A draw reply first updates the player's balances and countdowns, then makes the hub open the
 * effect. The kind set at setup and the draw type set at the request are kept in the page and
 * passed on to that effect. The paid pages supply their currency through a key set and repaint
 * their buttons from the player's countdown every frame.
 */
#include "UIScene/Collection/SummonLayerBase.h"

#include <cstdio>

#include "Core/DataManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "UIScene/Collection/SummonLayer.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

namespace {

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

const engine::Variant& entry(const engine::VariantMap& body, const char* key) {
    // Static because a reference to it is returned for a missing key; a local would be gone by
    // then.
    static const engine::Variant kNull;
    auto it = body.find(key);
    return it != body.end() ? it->second : kNull;
}

engine::VariantList listEntry(const engine::VariantMap& body, const char* key) {
    const engine::Variant& value = entry(body, key);
    // A missing or wrongly typed list becomes an empty one with a warning, so the rest of the
    // reply is still applied.
    if (value.isList()) return value.asList();
    ENGINE_WARN("summon reply: \"%s\" is not a list", key);
    return {};
}

}  // namespace

// The values fill PaidKeys by position, so their order must follow the struct. The key with "2" in
// its name is the ten-fold price, while the ten-fold type key says "10".
const SummonLayerBase::PaidKeys SummonLayerBase::kDiamondKeys = {
    "DIAMOND_SUMMON_1_CONSUME_POINT", "DIAMOND_SUMMON_2_CONSUME_POINT", "DIAMOND_SUMMON_1_TYPE",
    "DIAMOND_SUMMON_10_TYPE",         "DIAMOND_SUMMON_FREE_TYPE",       false};
const SummonLayerBase::PaidKeys SummonLayerBase::kGoldKeys = {
    "GOLD_SUMMON_1_CONSUME_POINT", "GOLD_SUMMON_2_CONSUME_POINT", "GOLD_SUMMON_1_TYPE",
    "GOLD_SUMMON_10_TYPE",         "GOLD_SUMMON_FREE_TYPE",       true};

int SummonLayerBase::constant(const char* key) { return DataManager::getInstance()->getConstantParam(key).asInt(); }

std::string SummonLayerBase::countdownText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    // 3725 seconds gives 3725 / 3600 = 1, 125 / 60 = 2 and 5, so "01:02:05". Negative input was
    // raised to 0 above.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
    return text;
}

void SummonLayerBase::setupWithScene(HubScene* scene, int kind) {
    UILayerNet::setupWithScene(scene);
    // Stored before the strip is looked up, so a page without one still passes the right kind on
    // with its draw reply.
    _kind = kind;
    _commonLayer = dynamic_cast<SummonLayer*>(getChildByTag(kCommonTag));
    if (!_commonLayer) {
        ENGINE_WARN("summon page %d: no common layer at child %d", kind, kCommonTag);
        return;
    }
    _commonLayer->setupWithScene(scene, kind);
    // The event kind is left out; its page chooses a picture from the event info.
    if (kind >= SUMMON_KIND_DIAMOND && kind <= SUMMON_KIND_VIP)
        _commonLayer->setBackgroundFrame("Summon_frame_" + std::to_string(kind) + ".png");
}

void SummonLayerBase::sendSummonMessage() {
    if (TutorialManager::getInstance()->getIsTutorialRunning()) {
        TutorialTriggers::raise(TutorialEvent::SummonPageEntered);
        return;
    }
    sendNetMessage(MSG_EVENT_DRAW_INFO);
}

bool SummonLayerBase::requestDraw(int price, bool gold, int drawType, bool free) {
    PlayerManager* player = PlayerManager::getInstance();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!free) {
        const int balance = gold ? player->getPlayerGold() : player->getPlayerDiamond();
        // A balance equal to the price is enough. When it falls short, the dialog offered depends
        // on the currency, and nothing is sent or recorded.
        if (balance < price) {
            if (hub && gold)
                hub->showGoldExchangeDialog(false);
            else if (hub)
                hub->showDiamondAlertDialog();
            return false;
        }
    }
    engine::VariantMap body{{"type", drawType}};
    // Only a free draw's request carries this field; a paid one has just the type.
    if (free) body["istutorial"] = TutorialManager::getInstance()->getIsTutorialRunning();
    // The reply handler does not read a type from the reply, so the requested one is remembered
    // here for the effect.
    _drawType = drawType;
    return sendNetMessage(MSG_SUMMON, body);
}

void SummonLayerBase::setupPaidPage(const PaidKeys& keys) {
    LabelText::set(getChildByTag(kPriceTag), std::to_string(constant(keys.singlePrice)));
    LabelText::set(getChildByTag(kTenPriceTag), std::to_string(constant(keys.tenPrice)));
    // The buttons' paid or free state is not set here; the first update does it through
    // showFreeState.
    scheduleUpdate();
}

void SummonLayerBase::paidDraw(const PaidKeys& keys, bool ten) {
    // One request at a time: while a reply is pending, the press is ignored without a sound.
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    requestDraw(constant(ten ? keys.tenPrice : keys.singlePrice), keys.gold,
                constant(ten ? keys.tenType : keys.singleType), false);
}

void SummonLayerBase::freeDraw(const PaidKeys& keys) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // The price 0 is not tested, as the free flag skips the balance check; whether a free draw is
    // due shows only in which button is visible.
    requestDraw(0, keys.gold, constant(keys.freeType), true);
}

void SummonLayerBase::showFreeState(int seconds) {
    LabelText::set(getChildByTag(kCountdownTag), countdownText(seconds));
    // Whole seconds: 1 still shows the paid button, 0 shows the free one and "00:00:00". The
    // ten-fold price is not touched.
    const bool waiting = seconds >= 1;
    engine::Node* menu = getChildByTag(kMenuTag);
    show(menu ? menu->getChildByTag(kPaidItem) : nullptr, waiting);
    show(menu ? menu->getChildByTag(kFreeItem) : nullptr, !waiting);
    show(getChildByTag(kPaidNodeTag), waiting);
    show(getChildByTag(kPriceTag), waiting);
    show(getChildByTag(kFreeNodeTag), !waiting);
}

bool SummonLayerBase::takeEventDrawInfo(UILayerNet* page, const engine::VariantMap& body) {
    auto error = body.find("errno");
    // An error reply ends here, before the page returns to idle, so its draw buttons stay blocked
    // behind the fatal error dialog.
    if (error != body.end()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return false;
    }
    // Set for every reply without an error, draw replies too, and not just for the event query.
    page->setNetState(NET_LAYER_IDLE);
    // The info must be stored before messageReceieved refreshes the event tab, which reads it from
    // the player.
    if (NetManager::getInstance()->getReceievePara() == MSG_EVENT_DRAW_INFO)
        PlayerManager::getInstance()->setEventDrawInfo(body);
    return true;
}

void SummonLayerBase::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    // A copy, so the handlers below keep working on the same reply whatever they set off.
    const engine::VariantMap body = net->getReceieveBody();
    if (!takeEventDrawInfo(this, body)) return;
    if (net->getReceievePara() == MSG_EVENT_DRAW_INFO) {
        if (_commonLayer) _commonLayer->eventDisplayReset();
    } else if (net->getReceievePara() == MSG_SUMMON) {
        takeDrawReply(body);
    }
}

void SummonLayerBase::takeDrawReply(const engine::VariantMap& body) {
    PlayerManager* player = PlayerManager::getInstance();
    const engine::VariantList types = listEntry(body, "typelist");
    const engine::VariantList goods = listEntry(body, "goodslist");
    // A missing total leaves that balance as it was.
    if (entry(body, "jewel").isNumber())
        player->setDiamond(entry(body, "jewel").asInt());
    else
        ENGINE_WARN("summon reply: no \"jewel\"; diamonds kept");
    if (entry(body, "gold").isNumber())
        player->setGold(entry(body, "gold").asInt());
    else
        ENGINE_WARN("summon reply: no \"gold\"; gold kept");
    // Gold first, diamonds second; a short list keeps the missing ones.
    const engine::VariantList countdowns = listEntry(body, "cdlist");
    if (countdowns.size() < 2) ENGINE_WARN("summon reply: \"cdlist\" of %zu entries", countdowns.size());
    // Each entry is taken on its own: a list of one updates gold and keeps the diamond countdown.
    if (countdowns.size() > 0) player->setNextFreeGoldDrawTime(countdowns[0].asInt());
    if (countdowns.size() > 1) player->setNextFreeDrawTime(countdowns[1].asInt());
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    // Comes after the balances and countdowns are stored, so the hub calls from here on find the
    // player's new values. Without a hub those values are kept and no effect opens.
    hub->showSummonEffectLayerByItemTypeList(types, goods, _kind, _drawType);
    hub->updateNavigatorState();
    hub->checkFreeSummonIcon();
}
