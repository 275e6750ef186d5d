#include "Battle/Units/CombatInfo.h"

void CombatInfo::readReactions(const engine::VariantMap& keys, const char* perfectStartKey,
                               const char* perfectResetKey) {
    FloatFlag = engine::lookup(keys, "FloatFlag").asBool();
    FloatFrame = engine::lookup(keys, "FloatFrame").asInt();
    FloatVelocityForward = engine::lookup(keys, "FloatVelocityForward").asFloat();
    FloatVelocityUp = engine::lookup(keys, "FloatVelocityUp").asFloat();
    FloatResetFlag = engine::lookup(keys, "FloatResetFlag").asBool();
    FloatResetFrame = engine::lookup(keys, "FloatResetFrame").asInt();
    FloatResetVelocityForward = engine::lookup(keys, "FloatResetVelocityForward").asFloat();
    FloatResetVelocityUp = engine::lookup(keys, "FloatResetVelocityUp").asFloat();
    KnockbackFlag = engine::lookup(keys, "KnockbackFlag").asBool();
    KnockbackVelocityForward = engine::lookup(keys, "KnockbackVelocityForward").asFloat();
    KnockbackVelocityUp = engine::lookup(keys, "KnockbackVelocityUp").asFloat();
    MagnetFlag = engine::lookup(keys, "MagnetFlag").asBool();
    MagnetFrame = engine::lookup(keys, "MagnetFrame").asInt();
    MagnetForce = engine::lookup(keys, "MagnetForce").asFloat();
    FreezeFlag = engine::lookup(keys, "FreezeFlag").asBool();
    FreezeFrame = engine::lookup(keys, "FreezeFrame").asInt();
    PerfectStartFlag = engine::lookup(keys, perfectStartKey).asBool();
    PerfectResetFlag = engine::lookup(keys, perfectResetKey).asBool();
    PerfectFrame = engine::lookup(keys, "PerfectFrame").asInt();
    ArmorBreakFlag = engine::lookup(keys, "ArmorBreakFlag").asBool();
    CanDropHealthFlag = engine::lookup(keys, "CanDropHealthFlag").asBool();
    RagePerHit = engine::lookup(keys, "RagePerHit").asFloat();
}
