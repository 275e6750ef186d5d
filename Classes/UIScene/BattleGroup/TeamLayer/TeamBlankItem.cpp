/*
 * Forwards a press to the press delegate if the slot is not blocked and the base test accepts it.
 */
#include "UIScene/BattleGroup/TeamLayer/TeamBlankItem.h"

#include "Core/Frame/UILayer.h"

TeamBlankItem* TeamBlankItem::create() { return engine::createAndInit<TeamBlankItem>(); }

bool TeamBlankItem::itemPress() {
    if (getIsBlocked() || !IconTouchItem::itemPress()) return false;
    getPressDelegate()->itemPressed(this);
    return true;
}
