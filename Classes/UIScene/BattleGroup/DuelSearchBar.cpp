/*
 * Fills a row from an opponent's description and sends its two kinds of press different ways. The
 * button calls the arena with the stored user id, while a press on the row itself goes to the
 * press delegate. setupWithDesc has to run first, as it sets both the arena and the id.
 */
#include "UIScene/BattleGroup/DuelSearchBar.h"

#include <string>

#include "Core/LabelText.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "UIScene/BattleGroup/ArenaLayer.h"
#include "UIScene/BattleGroup/LeagueIcon.h"
#include "UIScene/BattleGroup/PvpReply.h"

using engine::lookup;

DuelSearchBar* DuelSearchBar::create() { return engine::createAndInit<DuelSearchBar>(); }

engine::MenuHandler DuelSearchBar::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "fightPress") return [this](engine::Ref* sender) { fightPress(sender); };
    return {};
}

engine::ControlHandler DuelSearchBar::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }

void DuelSearchBar::setupWithDesc(const engine::VariantMap& opponent, ArenaLayer* arena) {
    _arena = arena;
    _userID = lookup(opponent, "userid").asInt();
    if (auto* animal = dynamic_cast<AnimalIconItem*>(getChildByTag(kIconTag))) {
        // Without an animal description the icon is not filled, but the rest of the row still is.
        if (const engine::VariantList* desc = PvpReply::animalDesc(opponent, "arena row"))
            animal->setupWithAnimalDesc(*desc);
        animal->setSortType(SORT_TYPE_LEVEL);
    }
    if (auto* league = dynamic_cast<LeagueIcon*>(getChildByTag(kLeagueTag)))
        league->setupWithLeague(lookup(opponent, "pvpgroup").asInt());
    LabelText::set(getChildByTag(kNameTag), lookup(opponent, "nickname").asString());
    LabelText::set(getChildByTag(kCupTag), std::to_string(lookup(opponent, "cup").asInt()));
}

void DuelSearchBar::fightPress(engine::Ref*) {
    if (_arena) _arena->fightPress(_userID);
}

bool DuelSearchBar::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    // The delegate may remove this row while handling the press; the extra reference keeps it
    // alive until the method returns.
    engine::RefPtr<DuelSearchBar> self(this);
    getPressDelegate()->itemPressed(this);
    return true;
}
