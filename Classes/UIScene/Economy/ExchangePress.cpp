/*
 * Checks the dialog's pending state and then its uses before either sending a purchase or opening
 * the limit alert.
 */
#include "UIScene/Economy/ExchangePress.h"

#include "Core/SoundController.h"
#include "UIScene/Economy/VipExchangeDialog.h"
#include "UIScene/UIScene.h"

namespace exchange {

void press(VipExchangeDialog* dialog, _MsgEnum purchase, const engine::VariantMap& body) {
    if (!dialog || dialog->getNetState() != NET_DIALOG_IDLE) return;
    // With a limit of 3, a press after 2 uses sends and a press after 3 opens the alert.
    if (dialog->getUses() < dialog->getLimit()) {
        if (body.empty())
            dialog->sendNetMessage(purchase);
        else
            dialog->sendNetMessage(purchase, body);
        return;
    }
    SoundController::getInstance()->playUIButtonOKSound();
    if (HubScene* scene = dialog->getScene())
        scene->showExchangeAlertDialog(dialog->getVipPropName(), dialog->getUses());
}

}  // namespace exchange
