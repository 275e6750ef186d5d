#pragma once
// What the PvP screens share about replies: a body with "errno" goes to the
// fatal-error path, and list entries are checked before use.

#include "engine/base/Variant.h"

class PvpReply {
public:
    // True (the fatal path raised) when the body carries "errno".
    static bool failed(const engine::VariantMap& body);
    // The daily maximum of duel attempts ("PVP_MAX_BATTLE_LIMIT").
    static int maxBattles();
    // An entry's "petpartdesc" when it is a whole animal desc; null (with a
    // log line naming the reader) when it is missing or shorter.
    static const engine::VariantList* animalDesc(const engine::VariantMap& entry, const char* reader);
};
