/*
 * Copies the reaction values of a row into a hit record, field by field and without scaling or
 * range checks.
 */
#include "Battle/Units/CombatInfo.h"

using engine::lookup;

// Touches only the reaction fields. The attacker's identity, the damage, the hit pause and the
// critical and armour factors keep their values, so the caller fills those itself, before or after
// this call.
void CombatInfo::readReactions(const engine::VariantMap& keys, const char* perfectStartKey,
                               const char* perfectResetKey) {
    FloatFlag = lookup(keys, "FloatFlag").asBool();
    FloatFrame = lookup(keys, "FloatFrame").asInt();
    FloatVelocityForward = lookup(keys, "FloatVelocityForward").asFloat();
    FloatVelocityUp = lookup(keys, "FloatVelocityUp").asFloat();
    FloatResetFlag = lookup(keys, "FloatResetFlag").asBool();
    FloatResetFrame = lookup(keys, "FloatResetFrame").asInt();
    FloatResetVelocityForward = lookup(keys, "FloatResetVelocityForward").asFloat();
    FloatResetVelocityUp = lookup(keys, "FloatResetVelocityUp").asFloat();
    KnockbackFlag = lookup(keys, "KnockbackFlag").asBool();
    KnockbackVelocityForward = lookup(keys, "KnockbackVelocityForward").asFloat();
    KnockbackVelocityUp = lookup(keys, "KnockbackVelocityUp").asFloat();
    MagnetFlag = lookup(keys, "MagnetFlag").asBool();
    MagnetFrame = lookup(keys, "MagnetFrame").asInt();
    MagnetForce = lookup(keys, "MagnetForce").asFloat();
    FreezeFlag = lookup(keys, "FreezeFlag").asBool();
    FreezeFrame = lookup(keys, "FreezeFrame").asInt();
    // The caller names the keys of both perfect flags, while the length of the window is read
    // under one fixed key for zones and bullets alike.
    PerfectStartFlag = lookup(keys, perfectStartKey).asBool();
    PerfectResetFlag = lookup(keys, perfectResetKey).asBool();
    PerfectFrame = lookup(keys, "PerfectFrame").asInt();
    ArmorBreakFlag = lookup(keys, "ArmorBreakFlag").asBool();
    CanDropHealthFlag = lookup(keys, "CanDropHealthFlag").asBool();
    RagePerHit = lookup(keys, "RagePerHit").asFloat();
}
