/*
 * Fills a ranking row from one server entry and reports a press on it to the page. The player id
 * is stored first, because it decides which timeline the row runs.
 */
#include "UIScene/BattleGroup/DuelBar.h"

#include <string>

#include "Core/AccountManager.h"
#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "UIScene/BattleGroup/DuelRank.h"
#include "UIScene/BattleGroup/LeagueIcon.h"
#include "UIScene/BattleGroup/PvpReply.h"

using engine::lookup;

DuelBar* DuelBar::create() { return engine::createAndInit<DuelBar>(); }

void DuelBar::setupWithDesc(const engine::VariantMap& entry, int rank) {
    _userID = lookup(entry, "userid").asInt();
    const bool self = _userID == AccountManager::sharedAccountManager()->getPlayerID();
    widgets::runTimeline(this, self ? "arrange_self" : DuelRank::placeTimeline(rank));
    // Badge, tier icon and animal are cast before use, so a layout without one of them simply goes
    // without it.
    if (auto* badge = dynamic_cast<DuelRank*>(getChildByTag(kRankTag))) badge->setupWithRank(rank);
    if (auto* league = dynamic_cast<LeagueIcon*>(getChildByTag(kLeagueTag)))
        league->setupWithLeague(lookup(entry, "pvpgroup").asInt());
    LabelText::set(getChildByTag(kNameTag), lookup(entry, "nickname").asString());
    LabelText::set(getChildByTag(kCupTag), std::to_string(lookup(entry, "cup").asInt()));
    auto* animal = dynamic_cast<AnimalIconItem*>(getChildByTag(kIconTag));
    // A null description leaves the icon as it was.
    if (const engine::VariantList* desc = PvpReply::animalDesc(entry, "ranking row"))
        if (animal) animal->setupWithAnimalDesc(*desc);
}

bool DuelBar::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    // Holds the row through the call, since the page may drop its rows while it handles the press.
    engine::RefPtr<DuelBar> self(this);
    getPressDelegate()->itemPressed(this);
    return true;
}
