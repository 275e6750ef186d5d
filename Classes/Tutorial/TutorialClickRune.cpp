#include "Tutorial/TutorialClickRune.h"

#include "Core/Frame/UILayer.h"
#include "Core/Widgets/IconTouchItem.h"
#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialClickRune* TutorialClickRune::create() { return engine::createAndInit<TutorialClickRune>(); }

void TutorialClickRune::act(engine::Ref*) {
    auto* dialog = screenAt<UILayer>(kDialog);
    auto* detail = dynamic_cast<AnimalDetailGuideTarget*>(dialog);
    if (!detail) return;
    if (IconTouchItem* icon = detail->getEvolvePanelMaterialIcon(0)) dialog->itemPressed(icon);
}
