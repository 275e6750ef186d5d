#pragma once
// One hit on its way to a fighter, copied by value. A zone or bullet that hits
// a second fighter passes the record as the first fighter left it.

#include "engine/base/Geometry.h"
#include "engine/base/Variant.h"

struct CombatInfo {
    // Side of the attacker as character host: 0 normal, 2 mirror, -1 none.
    int host = -1;
    // BrainID of the attacker, -1 for none.
    int attackerId = -1;
    engine::Vec2 impactPoint;
    engine::Vec2 hitOffset;
    // The attacker's body point when the hit was made; its x is the pull target.
    engine::Vec2 origin;
    int HitPauseFrameCount = 0;
    int HitPauseAppearFrame = -1;
    bool critical = false;
    int DamageBuffID = -1;
    int HitSoundType = 0;
    int damageType = 0;
    int Damage = 0;
    int leaderFlags = 0;
    bool FloatFlag = false;
    float FloatVelocityForward = 0.0f;
    float FloatVelocityUp = 0.0f;
    int FloatFrame = 0;
    bool FloatResetFlag = false;
    float FloatResetVelocityForward = 0.0f;
    float FloatResetVelocityUp = 0.0f;
    int FloatResetFrame = 0;
    bool KnockbackFlag = false;
    float KnockbackVelocityForward = 0.0f;
    float KnockbackVelocityUp = 0.0f;
    bool MagnetFlag = false;
    int MagnetFrame = 0;
    float MagnetForce = 0.0f;
    bool FreezeFlag = false;
    int FreezeFrame = 0;
    bool CanDropHealthFlag = false;
    bool ArmorBreakFlag = false;
    bool PerfectStartFlag = false;
    bool PerfectResetFlag = false;
    int PerfectFrame = 0;
    float RagePerHit = 0.0f;
    // The attacker's CritDamage for this hit.
    float critDamageFactor = 1.0f;
    // Multiplier of the target's armour.
    float armorFactor = 1.0f;

    // The reactions a zone or bullet row carries (float, knock-back, pull,
    // freeze, perfect window, armour break, health drop, rage per hit).
    // Bullet rows spell the two perfect flags differently, hence the keys.
    void readReactions(const engine::VariantMap& keys, const char* perfectStartKey, const char* perfectResetKey);
};
