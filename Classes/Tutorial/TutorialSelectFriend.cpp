/*
 * Turns a press on the guide into a press on the team builder's icon whose sorted position equals
 * the sender's tag; without a builder or such an icon nothing is pressed.
 */
#include "Tutorial/TutorialSelectFriend.h"

#include "Core/Widgets/IconTouchItem.h"
#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"

using namespace guidescreens;

TutorialSelectFriend* TutorialSelectFriend::create() { return engine::createAndInit<TutorialSelectFriend>(); }

void TutorialSelectFriend::act(engine::Ref* sender) {
    auto* builder = screenAt<TeamBuilderLayer>(kSecondPage);
    if (!builder) return;
    if (auto* icon = dynamic_cast<IconTouchItem*>(builder->getItemByCurrentSortID(tagOf(sender))))
        builder->itemPressed(icon);
}
