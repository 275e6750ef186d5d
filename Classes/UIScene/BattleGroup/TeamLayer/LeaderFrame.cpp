/*
 * Forwards a press to the press delegate once the base class's press test has accepted it.
 */
#include "UIScene/BattleGroup/TeamLayer/LeaderFrame.h"

#include "Core/Frame/UILayer.h"

LeaderFrame* LeaderFrame::create() { return engine::createAndInit<LeaderFrame>(); }

bool LeaderFrame::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    getPressDelegate()->itemPressed(this);
    return true;
}
