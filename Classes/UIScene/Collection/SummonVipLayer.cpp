/*
 * Shows the VIP draw with its price and featured goods, and requests the draw when its button is
 * pressed. setupWithScene lets the base page set itself up, then fills the price and the icons
 * from lists the player object already holds. Missing or malformed entries hide their icon instead
 * of stopping the page.
 */
#include "UIScene/Collection/SummonVipLayer.h"

#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "PlayerManager/AnimalEntry.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

namespace {

// The reply's own list, stored as the one element of the player's list.
engine::VariantList replyList(const engine::VariantList& stored) {
    // The stored list wraps the reply's list once more: [[a, b, c]] gives [a, b, c]. Nothing
    // stored yet, or a first element that is not a list, gives an empty list, which setupFeatured
    // treats as nothing featured.
    if (stored.empty() || !stored.front().isList()) return {};
    return stored.front().asList();
}

}  // namespace

SummonVipLayer* SummonVipLayer::create() { return engine::createAndInit<SummonVipLayer>(); }

void SummonVipLayer::setupWithScene(HubScene* scene, int kind) {
    SummonLayerBase::setupWithScene(scene, kind);
    LabelText::set(getChildByTag(kVipPriceTag), std::to_string(constant("VIP_SUMMON_CONSUME_POINT")));
    setupFeatured();
}

void SummonVipLayer::setupFeatured() {
    PlayerManager* player = PlayerManager::getInstance();
    const engine::VariantList week = replyList(player->getVipDrawWeekList());
    if (auto* animal = dynamic_cast<AnimalIconItem*>(getChildByTag(kAnimalTag))) {
        // The length is checked before the description is handed over, so a shortened entry hides
        // the icon. An empty week hides it too, but without a warning.
        const bool whole = !week.empty() && week.front().isList() &&
                           week.front().size() >= static_cast<std::size_t>(AnimalEntry::kDescLength);
        if (!week.empty() && !whole) ENGINE_WARN("VIP summon: the week's animal is no animal description");
        animal->setVisible(whole);
        if (whole) animal->setupWithAnimalDesc(week.front().asList());
    }
    const engine::VariantList today = replyList(player->getVipDrawTodayList());
    for (int i = 0; i < kMaterialCount; ++i) {
        // The tags run on from kFirstMaterialTag: i = 0, 1, 2 gives icons 3, 4 and 5. Entries
        // after the third are not looked at.
        auto* icon = dynamic_cast<StackMaterialIconItem*>(getChildByTag(kFirstMaterialTag + i));
        if (!icon) continue;
        const std::size_t index = static_cast<std::size_t>(i);
        // The index test comes first, so today[index] is not read past the end. The material id is
        // the second value of an entry, which is why more than one value is required.
        const bool shown = index < today.size() && today[index].isList() && today[index].size() > 1;
        if (index < today.size() && !shown) ENGINE_WARN("VIP summon: today's entry %d names no material", i);
        icon->setVisible(shown);
        if (!shown) continue;
        icon->setupWithMaterialID(today[index].at(std::size_t{1}).asInt());
        icon->hideDisplayNum();
    }
}

void SummonVipLayer::summonVipPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // Price and label read the same constant, so the page asks for the amount it shows.
    requestDraw(constant("VIP_SUMMON_CONSUME_POINT"), false, constant("VIP_SUMMON_TYPE"), false);
}

engine::MenuHandler SummonVipLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "summonVipPress") return [this](engine::Ref* sender) { summonVipPress(sender); };
    return {};
}
