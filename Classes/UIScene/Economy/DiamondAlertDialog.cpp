/*
 * Shows the player's diamonds, opens the store on request and closes itself when the store reports
 * back through updateIAPBack.
 */
#include "UIScene/Economy/DiamondAlertDialog.h"

#include "Core/Frame/HubScene.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "PlayerManager/PlayerManager.h"

DiamondAlertDialog* DiamondAlertDialog::create() { return engine::createAndInit<DiamondAlertDialog>(); }

engine::MenuHandler DiamondAlertDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "shopPress") return [this](engine::Ref* sender) { shopPress(sender); };
    if (target == this && name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    // cancelPress is bound above but not declared in this class, so the base's version runs; other
    // names are left to the base as well.
    return AlertDialog::onResolveMenuItemSelector(target, name);
}

void DiamondAlertDialog::setupWithScene(HubScene* scene) {
    AlertDialog::setupWithScene(scene);
    LabelText::set(getChildByTag(kDiamondTag), std::to_string(PlayerManager::getInstance()->getPlayerDiamond()));
}

void DiamondAlertDialog::shopPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (HubScene* scene = getScene()) scene->showInstantShop(this);
}

void DiamondAlertDialog::updateIAPBack() {
    // Holds a reference to the dialog until the method ends, because returnFromDialog may release
    // the last other one.
    engine::RefPtr<DiamondAlertDialog> self(this);
    if (HubScene* scene = getScene()) scene->returnFromDialog();
}
