/*
 * Walks reward entries and hands each usable one to the visitor function for its type, so that
 * pages decide how to show a reward. place picks one element of an award list, and its null result
 * can go straight into visit, which ignores it.
 */
#include "UIScene/BattleGroup/LeagueAward.h"

#include "PlayerManager/ItemType.h"
#include "engine/base/Log.h"

void LeagueAward::visit(const engine::Variant& entries, const Visitor& visitor) {
    if (!entries.isList()) return;
    for (const engine::Variant& entry : entries.asList()) {
        if (!entry.isList() || entry.asList().empty()) continue;
        const engine::VariantList& values = entry.asList();
        const int type = values[0].asInt();
        if (type != ITEM_TYPE_GOLD && type != ITEM_TYPE_DIAMOND && type != ITEM_TYPE_MATERIAL) continue;
        const std::size_t needed = type == ITEM_TYPE_MATERIAL ? 3 : 2;
        // Checked before values[1] and values[2] are read: [5, 12] has two values where a material
        // needs three, so it is logged and skipped.
        if (values.size() < needed) {
            ENGINE_WARN("league award: a reward of type %d with %zu values skipped", type, values.size());
            continue;
        }
        if (type == ITEM_TYPE_GOLD && visitor.gold) visitor.gold(values[1].asInt());
        if (type == ITEM_TYPE_DIAMOND && visitor.diamond) visitor.diamond(values[1].asInt());
        if (type == ITEM_TYPE_MATERIAL && visitor.material) visitor.material(values[1].asInt(), values[2].asInt());
    }
}

engine::Variant LeagueAward::place(const engine::VariantList& awards, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= awards.size()) return engine::Variant();
    return awards[static_cast<std::size_t>(index)];
}
