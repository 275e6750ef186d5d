/*
 * Adds the event's price and background to the shared summon page and turns its one button into a
 * draw request. Both values come from the player's stored event-draw info at setup, while the base
 * sends the request and handles the reply.
 */
#include "UIScene/Collection/SummonEventLayer.h"

#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Collection/SummonLayer.h"

SummonEventLayer* SummonEventLayer::create() { return engine::createAndInit<SummonEventLayer>(); }

void SummonEventLayer::setupWithScene(HubScene* scene, int kind) {
    SummonLayerBase::setupWithScene(scene, kind);
    PlayerManager* player = PlayerManager::getInstance();
    LabelText::set(getChildByTag(kEventPriceTag), std::to_string(player->getEventDrawCost()));
    // The base picks a background only for kinds 0 to 2, so the event page sets its own. The strip
    // is null if the layout lacks it.
    if (_commonLayer)
        _commonLayer->setBackgroundFrame("Summon_event_frame_" + std::to_string(player->getEventDrawPictureID()) +
                                         ".png");
}

void SummonEventLayer::summonEventPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // The price is read again at the press, so the balance test uses the stored cost of that
    // moment and not the label's text.
    requestDraw(PlayerManager::getInstance()->getEventDrawCost(), false, constant("EVENT_SUMMON_TYPE"), false);
}

engine::MenuHandler SummonEventLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "summonEventPress") return [this](engine::Ref* sender) { summonEventPress(sender); };
    return {};
}
