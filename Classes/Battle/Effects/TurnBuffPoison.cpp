/*
 * Builds and delivers a damage hit to the holder at each turn end.
 */
#include "Battle/Effects/TurnBuffPoison.h"

#include "Battle/Units/Brain.h"
#include "Battle/Units/DamageType.h"

TurnBuffPoison* TurnBuffPoison::create() { return engine::createAndInit<TurnBuffPoison>(); }

void TurnBuffPoison::setupWithProp(engine::VariantMap& row) {
    TurnBuff::setupWithProp(row);
    // Looked up once, so later changes to the sender do not alter a running poison.
    _poisonDamage = senderSkillValue(row, "PoisonDamage");
}

void TurnBuffPoison::turnEnd() {
    TurnBuff::turnEnd();
    if (!_targetBrain) return;
    CombatInfo hit;
    hit.host = -1;
    hit.attackerId = -1;
    hit.HitPauseFrameCount = 0;
    hit.HitPauseAppearFrame = 0;
    hit.DamageBuffID = -1;
    hit.HitSoundType = -1;
    hit.damageType = DAMAGE_TYPE_POISON;
    // Truncated to whole points: 12.9 deals 12 before the receiver's own handling.
    hit.Damage = static_cast<int>(_poisonDamage);
    hit.critDamageFactor = 1.0f;
    hit.armorFactor = 1.0f;
    _targetBrain->receieveCombatInfo(hit);
}
