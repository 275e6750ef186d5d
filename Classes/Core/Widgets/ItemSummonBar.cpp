#include "Core/Widgets/ItemSummonBar.h"

#include "Core/Frame/UILayer.h"
#include "Core/SoundController.h"

ItemSummonBar* ItemSummonBar::create() { return engine::createAndInit<ItemSummonBar>(); }

bool ItemSummonBar::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (getEventBar()) return false;
    return IconTouchItem::onTouchBegan(touch, event);
}

bool ItemSummonBar::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    getPressDelegate()->itemPressed(this);
    return true;
}
