/*
 * Fills a league icon with one tier's season rewards. The base class sets the icon up first, then
 * the award entry picked for the tier is walked with a visitor whose callbacks write each kind of
 * reward into its own tagged child.
 */
#include "UIScene/BattleGroup/LeagueRewardIcon.h"

#include <string>

#include "Core/LabelText.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/LeagueAward.h"

LeagueRewardIcon* LeagueRewardIcon::create() { return engine::createAndInit<LeagueRewardIcon>(); }

void LeagueRewardIcon::setupWithLeague(int tier) {
    LeagueIcon::setupWithLeague(tier);
    // When the base setup leaves the icon hidden, the reward children are not touched.
    if (!isVisible()) return;
    if (auto* honor = dynamic_cast<LocalizedBitmapFontLabel*>(getChildByTag(kHonorTag)))
        honor->setLocKey("PVP_LEAGUE_HONOR_POINTS_" + std::to_string(tier));
    auto* material = dynamic_cast<StackMaterialIconItem*>(getChildByTag(kMaterialTag));
    // Hidden first so that a reused icon does not keep an earlier tier's material; the material
    // callback shows it again.
    if (material) material->setVisible(false);
    LeagueAward::Visitor visitor;
    visitor.gold = [this](int amount) { LabelText::set(getChildByTag(kGoldTag), std::to_string(amount)); };
    visitor.diamond = [this](int amount) { LabelText::set(getChildByTag(kDiamondTag), std::to_string(amount)); };
    visitor.material = [material](int id, int count) {
        if (!material) return;
        material->setVisible(true);
        material->setupWithMaterialID(id);
        material->setStackDisplayNum(count);
    };
    LeagueAward::visit(LeagueAward::place(PlayerManager::getInstance()->getLeagueAwardList(), tier), visitor);
}
