// What the tutorial's guides press on the animal detail dialog.

#include "UIScene/Collection/AnimalDetailEvolvePanel.h"
#include "UIScene/Collection/AnimalDetailLayer.h"
#include "UIScene/Collection/EvolveMaterialIcon.h"

IconTouchItem* AnimalDetailLayer::getEvolvePanelMaterialIcon(int slot) {
    AnimalDetailEvolvePanel* panel = getEvolvePanel();
    return panel ? panel->getMaterialIcon(slot) : nullptr;
}
