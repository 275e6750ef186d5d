/*
 * Turns a tier into a timeline name, 3 giving "arrange_3", after the range check has hidden values
 * such as -1 or 5; the tier is stored in either case.
 */
#include "UIScene/BattleGroup/LeagueIcon.h"

#include <string>

#include "Core/Widgets/WidgetSupport.h"
#include "Platform/ThirdPartySDKManager.h"

LeagueIcon* LeagueIcon::create() { return engine::createAndInit<LeagueIcon>(); }

void LeagueIcon::setupWithLeague(int tier) {
    _tier = tier;
    if (ThirdPartySDKManager::isVarnokVersion()) {
        setVisible(true);
        return;
    }
    if (tier < 0 || tier >= kTierCount) {
        setVisible(false);
        return;
    }
    widgets::runTimeline(this, "arrange_" + std::to_string(tier));
}
