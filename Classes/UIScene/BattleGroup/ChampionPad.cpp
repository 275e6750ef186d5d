/*
 * Shows a champion record on the pad: the nickname, then the team's leader as the icon.
 */
#include "UIScene/BattleGroup/ChampionPad.h"

#include "Core/LabelText.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "engine/base/Log.h"

ChampionPad* ChampionPad::create() { return engine::createAndInit<ChampionPad>(); }

void ChampionPad::setupWithChampionDesc(const engine::VariantMap& champion) {
    LabelText::set(getChildByTag(kNameTag), engine::lookup(champion, "nickname").asString());
    const engine::Variant& team = engine::lookup(champion, "petlist");
    // Without a team list the nickname is already updated, but the icon stays.
    if (!team.isList()) return;
    for (const engine::Variant& entry : team.asList()) {
        // The flag at index 16 needs at least 17 elements; a shorter entry is skipped and the
        // search goes on.
        if (!entry.isList() || entry.asList().size() <= kLeaderFlagIndex) {
            ENGINE_WARN("champion pad: an animal entry without its leader flag read as not the leader");
            continue;
        }
        if (!entry.asList()[kLeaderFlagIndex].asBool()) continue;
        if (AnimalIconItem* shown = icon()) shown->setupWithAnimalDesc(entry.asList());
        return;
    }
}
