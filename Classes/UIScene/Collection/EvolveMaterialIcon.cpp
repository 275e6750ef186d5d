/*
 * Compares what a slot holds with what it needs, shows the result as counts, a bar and one of
 * three timelines, and passes presses and holds on to the delegates.
 */
#include "UIScene/Collection/EvolveMaterialIcon.h"

#include <algorithm>

#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/ClipBar.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "PlayerManager/PlayerManager.h"

EvolveMaterialIcon* EvolveMaterialIcon::create() { return engine::createAndInit<EvolveMaterialIcon>(); }

void EvolveMaterialIcon::setupWithAnimalListID(int listIndex, const engine::VariantMap& entry) {
    PlayerManager* player = PlayerManager::getInstance();
    _canEquip = false;
    _countToFit = 0;
    // A key missing from the entry reads as 0, so an entry without a number is treated as a slot
    // that needs nothing.
    auto field = [&entry](const char* key) {
        auto it = entry.find(key);
        return it != entry.end() ? it->second.asInt() : 0;
    };
    _materialItemID = field("MaterialID");
    const int needed = field("Number");
    const int have = player->getAnimalSlotCountByListID(listIndex, _slotID);
    LabelText::set(getChildByTag(kHave), std::to_string(have));
    LabelText::set(getChildByTag(kNeeded), std::to_string(needed));
    if (auto* bar = dynamic_cast<ClipBar*>(getChildByTag(kBar))) {
        bar->setupBar();
        // The rate is capped at 1: 3 of 5 gives 0.6, while 7 of 5 gives 1. The test for a positive
        // need also keeps the division away from 0.
        bar->setBarRate(needed > 0 ? std::min(static_cast<float>(have) / static_cast<float>(needed), 1.0f) : 1.0f);
    }
    if (auto* icon = dynamic_cast<StackMaterialIconItem*>(getChildByTag(kIcon))) {
        icon->setupWithMaterialID(_materialItemID);
        icon->hideDisplayNum();
    }
    _itemFit = have >= needed;
    // A full slot returns with _canEquip still false and _countToFit 0, even if the player owns
    // more pieces. With 3 of 5 in the slot, the code below sets _countToFit to 2 instead.
    if (_itemFit) {
        widgets::runTimeline(this, "arrange_normal");
        return;
    }
    _countToFit = needed - have;
    _canEquip = player->getCountOfMaterialByMaterialID(_materialItemID) >= 1;
    widgets::runTimeline(this, _canEquip ? "arrange_have_item" : "arrange_no_item");
}

// The base class decides first whether the press counts; if it refuses, there is neither a sound
// nor a call to the delegate.
bool EvolveMaterialIcon::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    getPressDelegate()->itemPressed(this);
    return true;
}

bool EvolveMaterialIcon::itemHold() {
    if (!IconTouchItem::itemHold()) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    getHoldDelegate()->itemHold(this);
    return true;
}
