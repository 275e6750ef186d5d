/*
 * Fills the next-level hint from PlayerManager each time setupDesc is called.
 */
#include "UIScene/Economy/VipDesc.h"

#include <string>

#include "Core/LabelText.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

VipDesc* VipDesc::create() { return engine::createAndInit<VipDesc>(); }

void VipDesc::setupDesc() {
    PlayerManager* player = PlayerManager::getInstance();
    if (player->isVipMax()) {
        setVisible(false);
        return;
    }
    // Undoes the hiding of an earlier call.
    setVisible(true);
    LabelText::set(getChildByTag(kNeeded), std::to_string(player->getVipNextExp()));
    // The badge is that of the level to reach: at level 3 the frame is "Label_shop_vip_04.png".
    widgets::showFrame(getChildByTag(kBadge), engine::formatText("Label_shop_vip_%02d.png", player->getVipLevel() + 1));
}
