#pragma once
// One goods entry of a settle list: [ItemType, a value nobody reads, payload
// from element 2 on]. The payload length depends on the code.

#include "PlayerManager/ItemType.h"
#include "engine/base/Variant.h"

class SettleItemEntry {
public:
    static constexpr int kPayloadStart = 2;

    // Whole entry length the code needs (code, unused value and payload);
    // 0 for codes the intake skips.
    static int requiredLength(int itemType);
};
