/*
 * Looks up one column in the VIP table row whose index is the player's level.
 */
#include "UIScene/Economy/VipLimit.h"

#include "Core/DataManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Variant.h"

namespace viplimit {

int limitOf(const std::string& column) {
    const engine::VariantList& table = DataManager::getInstance()->getArrayByFileName(PlayerManager::kVipTable);
    const int level = PlayerManager::getInstance()->getVipLevel();
    // The level is checked for a negative value before the cast, which would turn it into a huge
    // index. A table of 10 rows serves levels 0 to 9.
    if (level < 0 || static_cast<std::size_t>(level) >= table.size()) return 0;
    const engine::Variant& row = table[static_cast<std::size_t>(level)];
    if (!row.isMap()) return 0;
    return engine::lookup(row.asMap(), column).asInt();
}

}  // namespace viplimit
