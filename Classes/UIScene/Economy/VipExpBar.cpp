/*
 * Draws the player's progress through the current VIP level, with setupBar preparing the clipped
 * bar once before setupBarRate fills it.
 */
#include "UIScene/Economy/VipExpBar.h"

#include <string>

#include "Core/LabelText.h"
#include "Core/Widgets/ClipBar.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"

VipExpBar* VipExpBar::create() { return engine::createAndInit<VipExpBar>(); }

void VipExpBar::setupBar() {
    if (auto* bar = dynamic_cast<ClipBar*>(getChildByTag(kBar))) bar->setupBar();
    setupBarRate();
}

void VipExpBar::setupBarRate() {
    PlayerManager* player = PlayerManager::getInstance();
    // At the last level the bar, the label and _rate keep their earlier values.
    if (player->isVipMax()) {
        widgets::runTimeline(this, "arrange_max");
        return;
    }
    widgets::runTimeline(this, "arrange_normal");
    const int current = player->getVipCurrentExp();
    // The next-level figure is what is still missing: 30 earned and 70 missing give "30/100" and a
    // rate of 0.3.
    const int total = current + player->getVipNextExp();
    // A level that needs nothing counts as reached.
    _rate = total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 1.0f;
    if (auto* bar = dynamic_cast<ClipBar*>(getChildByTag(kBar))) bar->setBarRate(_rate);
    LabelText::set(getChildByTag(kLabel), std::to_string(current) + "/" + std::to_string(total));
}
