#include "Battle/Scene/RageIconItem.h"

#include "Battle/Scene/AnimalActionButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

RageIconItem* RageIconItem::create() { return engine::createAndInit<RageIconItem>(); }

bool RageIconItem::init() {
    if (!engine::Sprite::init()) return false;
    _actionButton = AnimalActionButton::create();
    _rageButton = engine::MenuItem::create();
    engine::Menu* actionMenu = engine::Menu::createWithItems({_actionButton});
    engine::Menu* rageMenu = engine::Menu::createWithItems({_rageButton});
    if (!_actionButton || !_rageButton || !actionMenu || !rageMenu) return false;
    addChild(rageMenu, 0, kRageMenuTag);
    addChild(actionMenu, 0, kActionMenuTag);
    _rageButton->setEnabled(false);
    return true;
}

void RageIconItem::playRageEffect() {
    ++_rageEffectCount;
    _fireShown = true;
}

void RageIconItem::playRageReleaseEffect() {
    ++_rageReleaseCount;
    _fireShown = false;
}

void RageIconItem::playDeadEffect() {
    ++_deadEffectCount;
    _actionButton->playDeadEffect();
    _fireShown = false;
    _rageBarRate = 0.0f;
}
