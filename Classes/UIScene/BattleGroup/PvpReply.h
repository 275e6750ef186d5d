#pragma once
// The reply rule the PvP screens share: a body with "errno" goes to the
// fatal-error path.

#include "engine/base/Variant.h"

class PvpReply {
public:
    // True (the fatal path raised) when the body carries "errno".
    static bool failed(const engine::VariantMap& body);
    // The daily maximum of duel attempts ("PVP_MAX_BATTLE_LIMIT").
    static int maxBattles();
};
