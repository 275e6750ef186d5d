#pragma once
// Credits one good of a reply to the player state by its goods type. The
// achievement claim and the login-bonus claim share the common types and
// differ on rift coins, energy and experience, which an achievement claim
// leaves to the server's next status.
//
// A payload shorter than its type needs credits nothing (logged): the server
// sent something this client cannot read, and half a good is worse than none.
// Main thread only.

#include "engine/base/Variant.h"

class HubScene;

class RewardCredit {
public:
    enum class Source { Achievement, LoginBonus };

    // True when something was credited. The hub's top bar is told of new
    // animals and materials; a null hub skips that.
    static bool credit(Source source, int type, const engine::VariantList& goods, HubScene* hub);
    // Values a payload of the type must hold; 0 for a type credited as
    // nothing.
    static int neededValues(Source source, int type);
};
