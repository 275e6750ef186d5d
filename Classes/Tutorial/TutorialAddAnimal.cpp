/*
 * Carries out a tutorial step on the player's behalf by handing the chosen animal's icon to the
 * team builder's itemPressed.
 */
#include "Tutorial/TutorialAddAnimal.h"

#include "Core/Widgets/IconTouchItem.h"
#include "Tutorial/TutorialGuideScreens.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"

using namespace guidescreens;

TutorialAddAnimal* TutorialAddAnimal::create() { return engine::createAndInit<TutorialAddAnimal>(); }

void TutorialAddAnimal::act(engine::Ref*) {
    auto* builder = screenAt<TeamBuilderLayer>(kSecondPage);
    // Without a team builder on that page, or an icon for the sort ID, the step does nothing.
    if (!builder) return;
    if (auto* icon = dynamic_cast<IconTouchItem*>(builder->getItemByCurrentSortID(_animalSortID)))
        builder->itemPressed(icon);
}

bool TutorialAddAnimal::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                               const engine::Variant& value) {
    if (target != this || name != "animalSortID") return false;
    // The layout supplies this ID, and it must be set before act runs.
    _animalSortID = value.asInt();
    return true;
}
