/*
 * Keeps the limit's name and the uses already spent, and compares them again whenever the store
 * reports back. While the limit is still reached the notice stays open; once it allows more, the
 * notice goes back to the dialog below or closes.
 */
#include "UIScene/Economy/ExchangeAlertDialog.h"

#include "Core/Frame/HubScene.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Economy/VipLimit.h"

ExchangeAlertDialog* ExchangeAlertDialog::create() { return engine::createAndInit<ExchangeAlertDialog>(); }

engine::MenuHandler ExchangeAlertDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "privilegePress") return [this](engine::Ref* sender) { privilegePress(sender); };
    if (target == this && name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return AlertDialog::onResolveMenuItemSelector(target, name);
}

void ExchangeAlertDialog::setupWithScene(HubScene* scene, const std::string& vipPropName, int uses) {
    AlertDialog::setupWithScene(scene);
    _vipPropName = vipPropName;
    _uses = uses;
    widgets::runTimeline(this, PlayerManager::getInstance()->isVipMax() ? "arrange_vip_max" : "arrange_normal");
}

void ExchangeAlertDialog::privilegePress(engine::Ref*) {
    if (HubScene* scene = getScene()) scene->showPrivilegeShop(this);
}

void ExchangeAlertDialog::updateIAPBack() {
    // The limit is looked up afresh, since the VIP level may have risen. With 3 uses spent, a
    // limit of 3 keeps the notice open and a limit of 5 closes it.
    if (_uses >= viplimit::limitOf(_vipPropName)) return;
    HubScene* scene = getScene();
    if (!scene) return;
    engine::RefPtr<ExchangeAlertDialog> self(this);
    if (getFromDialog())
        scene->returnFromDialogToDialog();
    else
        scene->returnFromDialog();
}
