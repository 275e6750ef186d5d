/*
 * Looks up settings for the player's VIP level, using the level directly as an index into the
 * table. The column getters fetch the row anew at each call, so a changed level takes effect at
 * once.
 */
#include "UIScene/BattleGroup/VipRow.h"

#include "Core/DataManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

namespace viprow {

engine::VariantMap currentRow() {
    const engine::VariantList& table = DataManager::getInstance()->getArrayByFileName(PlayerManager::kVipTable);
    const int level = PlayerManager::getInstance()->getVipLevel();
    // A level outside the table or an entry that is no map gives an empty row, which the getters
    // turn into false or 0.
    if (level < 0 || level >= static_cast<int>(table.size()) || !table[level].isMap()) {
        ENGINE_LOG("vip: no row %d in %s", level, PlayerManager::kVipTable);
        return {};
    }
    return table[level].asMap();
}

bool boolOf(const std::string& column) {
    const engine::VariantMap row = currentRow();
    auto it = row.find(column);
    return it != row.end() && it->second.asBool();
}

int intOf(const std::string& column) {
    const engine::VariantMap row = currentRow();
    auto it = row.find(column);
    return it == row.end() ? 0 : it->second.asInt();
}

}  // namespace viprow
