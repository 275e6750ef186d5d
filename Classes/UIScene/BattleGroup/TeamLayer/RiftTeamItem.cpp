/*
 * Filters presses on a rift cell by the animal's state and draws its hit points on the cell's bar.
 */
#include "UIScene/BattleGroup/TeamLayer/RiftTeamItem.h"

#include "Core/SoundController.h"
#include "Core/Widgets/ClipBar.h"

RiftTeamItem* RiftTeamItem::create() { return engine::createAndInit<RiftTeamItem>(); }

bool RiftTeamItem::itemPress() {
    // Played before the state test, so a refused cell still answers with a sound.
    SoundController::getInstance()->playUIButtonOKSound();
    if (_isDead || _isLowLevel) return false;
    return WareHouseItemAnimal::itemPress();
}

ClipBar* RiftTeamItem::getAnimHpBar() const { return dynamic_cast<ClipBar*>(getChildByTag(kHpBarTag)); }

void RiftTeamItem::showHitPoints(int percent) {
    ClipBar* bar = getAnimHpBar();
    if (!bar) return;
    if (!bar->getContentSp()) bar->setupBar();
    // The bar takes a fraction: 45 percent becomes 0.45.
    bar->setBarRate(static_cast<float>(percent) / 100.0f);
}
