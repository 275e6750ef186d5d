#include "Battle/Units/CombatInfo.h"

#include "Battle/Units/RowKey.h"

void CombatInfo::readReactions(const engine::VariantMap& keys, const char* perfectStartKey,
                               const char* perfectResetKey) {
    FloatFlag = RowKey::find(keys, "FloatFlag").asBool();
    FloatFrame = RowKey::find(keys, "FloatFrame").asInt();
    FloatVelocityForward = RowKey::find(keys, "FloatVelocityForward").asFloat();
    FloatVelocityUp = RowKey::find(keys, "FloatVelocityUp").asFloat();
    FloatResetFlag = RowKey::find(keys, "FloatResetFlag").asBool();
    FloatResetFrame = RowKey::find(keys, "FloatResetFrame").asInt();
    FloatResetVelocityForward = RowKey::find(keys, "FloatResetVelocityForward").asFloat();
    FloatResetVelocityUp = RowKey::find(keys, "FloatResetVelocityUp").asFloat();
    KnockbackFlag = RowKey::find(keys, "KnockbackFlag").asBool();
    KnockbackVelocityForward = RowKey::find(keys, "KnockbackVelocityForward").asFloat();
    KnockbackVelocityUp = RowKey::find(keys, "KnockbackVelocityUp").asFloat();
    MagnetFlag = RowKey::find(keys, "MagnetFlag").asBool();
    MagnetFrame = RowKey::find(keys, "MagnetFrame").asInt();
    MagnetForce = RowKey::find(keys, "MagnetForce").asFloat();
    FreezeFlag = RowKey::find(keys, "FreezeFlag").asBool();
    FreezeFrame = RowKey::find(keys, "FreezeFrame").asInt();
    PerfectStartFlag = RowKey::find(keys, perfectStartKey).asBool();
    PerfectResetFlag = RowKey::find(keys, perfectResetKey).asBool();
    PerfectFrame = RowKey::find(keys, "PerfectFrame").asInt();
    ArmorBreakFlag = RowKey::find(keys, "ArmorBreakFlag").asBool();
    CanDropHealthFlag = RowKey::find(keys, "CanDropHealthFlag").asBool();
    RagePerHit = RowKey::find(keys, "RagePerHit").asFloat();
}
