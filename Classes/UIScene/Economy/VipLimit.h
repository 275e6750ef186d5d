#pragma once
// The daily limit of a VIP-limited purchase: the integer in that column of
// the player's VIP level's row of "VipList.plist"; a missing row or column
// allows none.

#include <string>

namespace viplimit {

int limitOf(const std::string& column);

}  // namespace viplimit
