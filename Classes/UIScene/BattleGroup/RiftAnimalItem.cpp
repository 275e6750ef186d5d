/*
 * Plays the OK sound and passes presses and holds to the delegates, but only after the base class
 * has accepted the touch, and draws the fighter's icon from RiftManager. The item's tag is the
 * fighter index, so it must be set before setupItemStatus runs.
 */
#include "UIScene/BattleGroup/RiftAnimalItem.h"

#include "Core/Frame/UILayer.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "GameModes/RiftManager.h"

namespace {

constexpr int kIconTag = 0;
constexpr int kSortByLevel = 4;

}  // namespace

RiftAnimalItem* RiftAnimalItem::create() { return engine::createAndInit<RiftAnimalItem>(); }

bool RiftAnimalItem::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    // The delegate is optional; without one the press still sounds and counts as handled.
    if (_pressDelegate) _pressDelegate->itemPressed(this);
    return true;
}

bool RiftAnimalItem::itemHold() {
    if (!IconTouchItem::itemHold()) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    if (_holdDelegate) _holdDelegate->itemHold(this);
    return true;
}

void RiftAnimalItem::setupItemStatus() {
    auto* icon = dynamic_cast<AnimalIconItem*>(getChildByTag(kIconTag));
    if (!icon) return;
    icon->setupWithAnimalDesc(RiftManager::getInstance()->getEnemyAnimalDescByIndex(getTag()));
    icon->setSortType(kSortByLevel);
}
