/*
 * Presses the icon at sorted position 0 of the warehouse list on the second page; with no list or
 * no icon there, nothing happens.
 */
#include "Tutorial/TutorialWareHouse.h"

#include "Core/Widgets/IconTouchItem.h"
#include "Core/Widgets/WareHouseLayer.h"
#include "Tutorial/TutorialGuideScreens.h"

using namespace guidescreens;

TutorialWareHouse* TutorialWareHouse::create() { return engine::createAndInit<TutorialWareHouse>(); }

void TutorialWareHouse::act(engine::Ref*) {
    auto* list = screenAt<WareHouseLayer>(kSecondPage);
    if (!list) return;
    if (auto* icon = dynamic_cast<IconTouchItem*>(list->getItemByCurrentSortID(0))) list->itemPressed(icon);
}
