/*
 * Shows the outcome of a fuse: each setup method attaches the scene, runs the timeline for its
 * kind and fills the matching icon, and OK leaves through the hub.
 */
#include "UIScene/Collection/FuseBookResultDialog.h"

#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/EquipIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "UIScene/UIScene.h"

FuseBookResultDialog* FuseBookResultDialog::create() { return engine::createAndInit<FuseBookResultDialog>(); }

void FuseBookResultDialog::setupWithSceneWithAnimalListID(HubScene* scene, int listID) {
    AlertDialog::setupWithScene(scene);
    widgets::runTimeline(this, "arrange_animal_fuse");
    // The cast also covers a missing child: the dialog still opens, only without its icon filled.
    if (auto* icon = dynamic_cast<AnimalIconItem*>(getChildByTag(kAnimalIconTag))) icon->setupWithListID(listID, false);
}

void FuseBookResultDialog::setupWithSceneWithEquipListID(HubScene* scene, int listID) {
    AlertDialog::setupWithScene(scene);
    widgets::runTimeline(this, "arrange_equip_fuse");
    if (auto* icon = dynamic_cast<EquipIconItem*>(getChildByTag(kEquipIconTag))) icon->setupWithListID(listID);
}

void FuseBookResultDialog::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    // The sound plays in any case, but the dialog is left only when the scene is a UIScene.
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->returnFromDialog();
}
