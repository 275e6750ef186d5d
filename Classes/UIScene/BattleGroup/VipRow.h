#pragma once
// The row of "VipList.plist" at the player's VIP level (empty when the table
// has none), and one column of it.

#include <string>

#include "engine/base/Variant.h"

namespace viprow {

engine::VariantMap currentRow();
bool boolOf(const std::string& column);
int intOf(const std::string& column);

}  // namespace viprow
