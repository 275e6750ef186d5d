// Incoming hits: receiving a hit record, the damage chain, the life taken,
// the reaction flags and numbers, the close of a hit with its label and
// records, and the answer to the attacker.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "Battle/Effects/DefendSkill.h"
#include "Battle/Effects/DefendSkillDebuffReduce.h"
#include "Battle/Effects/DefendSkillFloatReduce.h"
#include "Battle/Effects/DefendSkillKnockbackReduce.h"
#include "Battle/Effects/DefendSkillMagicReduce.h"
#include "Battle/Effects/DefendSkillMeleeReduce.h"
#include "Battle/Effects/DefendSkillRangeReduce.h"
#include "Battle/Effects/DefendSkillShieldHitCount.h"
#include "Battle/Effects/DefendSkillShieldMaxDamange.h"
#include "Battle/Effects/Equipment.h"
#include "Battle/Effects/EquipmentDecreaseFloatDamage.h"
#include "Battle/Effects/EquipmentGut.h"
#include "Battle/Effects/EquipmentSpecificDamageType.h"
#include "Battle/Scene/GameDeathRecorder.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/DamageType.h"
#include "Battle/Units/WholeNumber.h"
#include "Core/RandomSource.h"
#include "Core/SoundController.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"

namespace {

constexpr int kMirrorGuardCombo = 101;
// The share that remains, not the share removed: a hit of 50 becomes 10.
constexpr double kConditionCut = 0.2;
constexpr float kTypeAdvantage = 1.5f;
constexpr double kTypeWeakness = 0.8;
constexpr double kPerfectFactor = 1.6;
constexpr double kDamageFloor = 0.3;
constexpr int kEffectLayer = 1;

constexpr const char* kHitSounds[] = {
    "SE_battle_normal_behit.mp3", "SE_battle_slash_behit.mp3",   "SE_battle_pierce_behit.mp3",
    "SE_battle_blunt_behit.mp3",  "SE_battle_explode_behit.mp3",
};

float chanceRoll() { return static_cast<float>(RandomSource::getInstance()->nextInt(100)) / 100.0f; }

// Multiplies in double and narrows once, so factors such as 0.8 are not rounded to float
// beforehand.
float times(float value, double factor) { return static_cast<float>(static_cast<double>(value) * factor); }

// The AnimalType a DamageType beats and the one it is weak against; -1 for
// none (poison and unknown types).
int beatenType(int damageType) {
    switch (damageType) {
        case DAMAGE_TYPE_MELEE:
            return 1;
        case DAMAGE_TYPE_RANGED:
            return 2;
        case DAMAGE_TYPE_MAGIC:
            return 0;
        default:
            return -1;
    }
}

int strongerType(int damageType) {
    switch (damageType) {
        case DAMAGE_TYPE_MELEE:
            return 2;
        case DAMAGE_TYPE_RANGED:
            return 0;
        case DAMAGE_TYPE_MAGIC:
            return 1;
        default:
            return -1;
    }
}

// Covers the three float states alone. It decides the air damage and the float flags, while
// labels, knockback and magnet ask isInAir instead.
bool inAirState(BrainState state) {
    return state == BRAIN_STATE_FLOAT_FALL || state == BRAIN_STATE_FLOAT_FLOAT || state == BRAIN_STATE_FLOAT_RISE;
}

// Picks the entries of one kind in list order. The pointers are borrowed from the list, so a
// result must not be kept beyond the hit being handled.
template <class Kind, class Holder>
std::vector<Kind*> kindsOf(const Holder& held) {
    std::vector<Kind*> found;
    for (engine::Ref* item : held)
        if (auto* kind = dynamic_cast<Kind*>(item)) found.push_back(kind);
    return found;
}

}  // namespace

// --- receiving

void Brain::receieveCombatInfo(CombatInfo& hit) {
    // A killed fighter keeps zero life until its death starts in the next frame step. Hits
    // arriving in between end here: they are not counted, add no combo and get no answer.
    if (_currentLifePoint <= 0.0f) return;
    ++_behitCount;
    GameLayer* layer = gameLayer();

    // The record is changed in place. Extra damage comes before the adventure cut, so the cut
    // applies to the extra part too, and the damage floor later works from the result of both.
    if (layer)
        hit.Damage = toWholeNumber(
            layer->applyExtraDamageFromDeferedLeadSkillToBrain(this, static_cast<float>(hit.Damage), hit.damageType));

    AdventureManager* adventure = AdventureManager::getInstance();
    if (adventure->getIsRunningAdventure()) {
        bool cut = false;
        switch (adventure->getAdvCondition()) {
            case ADV_CONDITION_MIRROR_GUARD:
                // While this condition holds, the mirror side takes a fifth of the damage until
                // the combo reaches 101.
                cut = _isMirror && layer && layer->getCombo(false) < kMirrorGuardCombo;
                break;
            case ADV_CONDITION_ONLY_DAMAGE_TYPE_0:
                cut = hit.damageType != DAMAGE_TYPE_MELEE;
                break;
            case ADV_CONDITION_ONLY_DAMAGE_TYPE_1:
                cut = hit.damageType != DAMAGE_TYPE_RANGED;
                break;
            case ADV_CONDITION_ONLY_DAMAGE_TYPE_2:
                cut = hit.damageType != DAMAGE_TYPE_MAGIC;
                break;
            default:
                break;
        }
        if (cut) hit.Damage = toWholeNumber(static_cast<double>(hit.Damage) * kConditionCut);
    }

    // May be null, for instance when the attacker is no longer found. The hit still lands, but
    // without hit count update, rage gain or answer.
    Brain* attacker = layer ? layer->findBrainByID(hit.attackerId) : nullptr;
    // The returned record replaces the whole hit, so whatever reads the damage type, flags or
    // numbers has to come after this line.
    if (attacker) hit = attacker->updateHitCount(hit);

    _lastDamageType = hit.damageType;
    generateBehitFX(hit.damageType, hit);
    // The killing path returns before setReactions, so a float flag left by an earlier hit has to
    // be cleared here.
    _behitFlag = false;
    _floatFlag = false;
    // Taken before setReactions, which can restart the perfect counter or change its length; the
    // answer to the attacker reports the timing at impact.
    const bool perfect = isPerfectTiming() || _currentBrainState == BRAIN_STATE_FREEZE;

    const float damage = static_cast<float>(reduceLife(computeLifeReduce(hit)));
    // Added after the damage is computed, so a hit does not raise its own combo bonus.
    if (layer) layer->addCombo(!_isMirror);
    // Paid before the outcome is looked at: killing hits and hits swallowed by a shield give rage
    // as well.
    if (attacker)
        attacker->addRagePoint(toWholeNumber(hit.RagePerHit * attacker->getBuffedAttribute().RageIncreaseRate));

    if (_currentLifePoint <= 0.0f) {
        // The death starts in the next frame step; a killing hit starts no
        // reaction, rolls no buff and plays no hit sound.
        _currentLifePoint = 0.0f;
        _behitFlag = true;
        doCombatEnd(hit, true, hit.critical, damage, 0.0f);
        CombatResultInfo result = generateCombatResult(hit, true, hit.critical, perfect, damage);
        sendCombatResultInfo(result, hit.host, hit.attackerId);
        return;
    }

    setReactions(hit, attacker);

    // An unbroken shield closes the hit with its own label. The damage label, the death records,
    // the threshold drops and the answer to the attacker are all skipped, while the reactions set
    // above stand.
    for (DefendSkillShieldHitCount* shield : kindsOf<DefendSkillShieldHitCount>(_defendSkills)) {
        if (shield->getIsBroken()) continue;
        showDefendLabel(shield->getLabelName());
        return;
    }
    // Reached only when no hit count shield is still whole, so at most one shield label is shown
    // per hit.
    for (DefendSkillShieldMaxDamange* shield : kindsOf<DefendSkillShieldMaxDamange>(_defendSkills)) {
        if (shield->getIsBroken()) continue;
        showDefendLabel(shield->getLabelName());
        return;
    }

    doCombatEnd(hit, false, hit.critical, damage, 0.0f);
    CombatResultInfo result = generateCombatResult(hit, false, hit.critical, perfect, damage);
    sendCombatResultInfo(result, hit.host, hit.attackerId);
}

// Turns the record into flags and numbers for the state machine, for a fighter that survived the
// hit. The numbers of a reaction are written only when its flag is set; otherwise they keep the
// values of an earlier hit, so they mean something only together with the flag.
void Brain::setReactions(CombatInfo& hit, Brain* attacker) {
    // Forward points away from the attacker.
    const float away = _isMirror ? 1.0f : -1.0f;

    _behitFlag = computeBehitFlag(hit);

    // A decrease rate of 0.25 keeps 0.75: a forward velocity of 8 becomes 6, stored as -6 on a
    // fighter that is not mirrored.
    const float floatKeep = 1.0f - _floatDecreaseRate;
    _floatFlag = computeFloatFlag(hit);
    if (_floatFlag) {
        _floatVelocityForward = hit.FloatVelocityForward * floatKeep * away;
        _floatVelocityUp = hit.FloatVelocityUp * floatKeep;
        // The rates are factors for what remains and multiply up: two skills at 0.5 leave a
        // quarter of the velocity. The float's frames are not touched by them.
        for (DefendSkillFloatReduce* skill : kindsOf<DefendSkillFloatReduce>(_defendSkills)) {
            _floatVelocityForward *= skill->getFloatReduceRate();
            _floatVelocityUp *= skill->getFloatReduceRate();
            showDefendLabel(skill->getLabelName());
        }
        // Made whole twice, once after the decrease and once after the attribute's rate. With 30
        // frames, a keep of 0.5 and a rate of 2 it goes 30, 15, 30.
        _floatFrames = toWholeNumber(static_cast<float>(toWholeNumber(hit.FloatFrame * floatKeep)) *
                                     _buffedAttribute.FloatFrameRate);
    }
    // A new float needs a fighter outside the float states and a renewal needs one that is
    // floating or falling, so by these tests one hit triggers at most one of the two.
    if (computeFloatResetFlag(hit)) {
        // A renewal of a float in progress shows no label.
        _floatVelocityForward = hit.FloatResetVelocityForward * floatKeep * away;
        _floatVelocityUp = hit.FloatResetVelocityUp * floatKeep;
        for (DefendSkillFloatReduce* skill : kindsOf<DefendSkillFloatReduce>(_defendSkills)) {
            _floatVelocityForward *= skill->getFloatReduceRate();
            _floatVelocityUp *= skill->getFloatReduceRate();
        }
        // The attribute's FloatFrameRate applies to a new float only, not to a renewal.
        _floatFrames = toWholeNumber(hit.FloatResetFrame * floatKeep);
        _floatFlag = true;
    }

    _knockbackFlag = computeKnockbackFlag(hit);
    if (_knockbackFlag) {
        const float keep = 1.0f - _knockbackDecreaseRate;
        _knockbackVelocityForward = hit.KnockbackVelocityForward * keep * away;
        _knockbackVelocityUp = hit.KnockbackVelocityUp * keep;
        for (DefendSkillKnockbackReduce* skill : kindsOf<DefendSkillKnockbackReduce>(_defendSkills)) {
            _knockbackVelocityForward *= skill->getKnockbackReduceRate();
            _knockbackVelocityUp *= skill->getKnockbackReduceRate();
            showDefendLabel(skill->getLabelName());
        }
    }

    // Force, frames and target x are copied unscaled; no decrease rate or defend skill weakens a
    // pull. The pull aims at the x of the hit's origin.
    _magnetFlag = computeMagnetFlag(hit);
    if (_magnetFlag) {
        _magnetForce = hit.MagnetForce;
        _magnetFrames = hit.MagnetFrame;
        _magnetTargetX = hit.origin.x;
    }

    _freezeFlag = computeFreezeFlag(hit);
    if (_freezeFlag) _freezeFrames = hit.FreezeFrame;

    _pendingPerfectStart = hit.PerfectStartFlag;
    // Has to run before the new length is stored, since isPerfectTiming compares with the old one.
    // With the counter at 12 and an old length of 10 the window is over, and a new length of 20
    // must not make it count as running here.
    if (isPerfectTiming() && hit.PerfectResetFlag) _perfectCounter = 0;
    if (hit.PerfectStartFlag || hit.PerfectResetFlag) _perfectFrame = hit.PerfectFrame;

    // A negative id means the hit carries no buff, and then no random number is drawn.
    if (hit.DamageBuffID >= 0) {
        // Drawn before the evade rate is known, so a hit with a buff takes one number here whether
        // the buff lands or not.
        const float roll = chanceRoll();
        const std::vector<DefendSkillDebuffReduce*> reducers = kindsOf<DefendSkillDebuffReduce>(_defendSkills);
        float evade = _buffedAttribute.BuffEvadeRate;
        for (DefendSkillDebuffReduce* skill : reducers) evade += skill->getDebuffReduceRate();
        // The roll must exceed the summed rate: at 0.25 a draw of 25 is evaded and 26 lands. The
        // labels of the reducing skills appear only when the buff is evaded.
        if (roll > evade) {
            generateBehitBuff(hit, attacker);
        } else {
            for (DefendSkillDebuffReduce* skill : reducers) showDefendLabel(skill->getLabelName());
        }
    }

    // A hit that causes no reaction at all is silent, even if it took life.
    if (_behitFlag || _floatFlag || _knockbackFlag || _magnetFlag || _freezeFlag) playHitSound(hit.HitSoundType);
}

void Brain::showDefendLabel(const std::string& labelName) {
    GameLayer* layer = gameLayer();
    if (layer && layer->getHudLayer() && _character)
        layer->getHudLayer()->showExtraLabel(labelName, _character->getBodyPoint());
}

void Brain::playHitSound(int hitSoundType) {
    // Types outside 0 to 4 play nothing; the bound follows the size of the table.
    if (hitSoundType < 0 || hitSoundType >= static_cast<int>(std::size(kHitSounds))) return;
    SoundController::getInstance()->playSound(kHitSounds[hitSoundType]);
}

// --- the damage chain

float Brain::computeLifeReduce(CombatInfo& hit) {
    GameLayer* layer = gameLayer();
    AdventureManager* adventure = AdventureManager::getInstance();
    DualManager* duel = DualManager::getInstance();
    RiftManager* rift = RiftManager::getInstance();
    ChallengeManager* challenge = ChallengeManager::getInstance();
    const bool adventureOnMirror = adventure->getIsRunningAdventure() && _isMirror;

    float d = static_cast<float>(hit.Damage);
    if (hit.critical) d *= _buffedAttribute.CritHitRate;

    // Poison and armour breaking hits skip the subtraction. Heavy armour can push d below zero at
    // this point; the damage floor further down lifts it again.
    if (hit.damageType != DAMAGE_TYPE_POISON && !hit.ArmorBreakFlag)
        d -= _buffedAttribute.Armor * _buffedAttribute.ArmorRate * hit.armorFactor;

    const bool inAir = inAirState(_currentBrainState);
    // Only the first matching mode applies. The adventure rate is for fighters on the mirror side;
    // duel and rift are asked with the flag of the opposing side.
    if (inAir) {
        if (adventureOnMirror) {
            d *= adventure->getGroupValue().airDamageRate;
        } else if (duel->getRunningDual()) {
            d *= duel->getGroupValue(!_isMirror).airDamageRate;
        } else if (rift->getIsRuningRift()) {
            d *= rift->getGroupValue(!_isMirror).airDamageRate;
        } else if (challenge->getIsRuningChallenge()) {
            d *= challenge->groupValue.airDamageRate;
        }
    }

    // Comes on top of the air rate, so a stunned fighter in the air can be subject to both.
    if (isStun()) {
        if (adventureOnMirror) {
            d *= adventure->getGroupValue().stunDamageRate;
        } else if (duel->getRunningDual()) {
            d *= duel->getGroupValue(!_isMirror).stunDamageRate;
        }
    }

    // The bonus belongs to the attacking side: a bonus of 0.1 turns 100 into 110.
    if (layer) d *= 1.0f + layer->getComboAttackBonus(!_isMirror);

    // A ranged hit gains half again on animal type 2, drops to 0.8 on type 0 and stays as it is on
    // type 1.
    if (beatenType(hit.damageType) == _animalType) {
        d *= kTypeAdvantage;
    } else if (strongerType(hit.damageType) == _animalType) {
        d = times(d, kTypeWeakness);
    }

    // Equipment rates are added before they apply: 0.2 and 0.3 together halve the damage. A sum
    // above 1 makes d negative, which the floor corrects.
    d *= 1.0f - computeDamageDecreaseRateFromEquipment(inAir, hit.damageType);

    if (isPerfectTiming() || _currentBrainState == BRAIN_STATE_FREEZE) d = times(d, kPerfectFactor);

    // The rate is the share let through. Each matching skill multiplies d in turn and shows its
    // own effects and label, so several stack.
    auto reduceBy = [&](DefendSkill* skill, float rate) {
        d *= rate;
        if (layer && _character) {
            for (const engine::Variant& desc : skill->getWorldVfxDesc())
                layer->generateWorldVFX(desc.asMap(), _character->getPosition(), 0.0f, kEffectLayer, _isMirror);
        }
        showDefendLabel(skill->getLabelName());
    };
    if (hit.damageType == DAMAGE_TYPE_MAGIC) {
        for (auto* skill : kindsOf<DefendSkillMagicReduce>(_defendSkills)) reduceBy(skill, skill->getMagicReduceRate());
    } else if (hit.damageType == DAMAGE_TYPE_RANGED) {
        for (auto* skill : kindsOf<DefendSkillRangeReduce>(_defendSkills)) reduceBy(skill, skill->getRangeReduceRate());
    } else if (hit.damageType == DAMAGE_TYPE_MELEE) {
        for (auto* skill : kindsOf<DefendSkillMeleeReduce>(_defendSkills)) reduceBy(skill, skill->getMeleeReduceRate());
    }

    // At least 30 percent of the record's damage gets through, measured before the critical rate:
    // a hit of 200 does no less than 60. It must stay after the reductions, which it limits, and
    // before the shields, which may still bring the damage to zero.
    d = std::max(d, times(static_cast<float>(hit.Damage), kDamageFloor));

    // One whole shield is enough to cancel the hit. With d at zero a damage shield below is not
    // broken by the same hit.
    for (DefendSkillShieldHitCount* shield : kindsOf<DefendSkillShieldHitCount>(_defendSkills)) {
        if (shield->getIsBroken()) continue;
        d = 0.0f;
        break;
    }
    for (DefendSkillShieldMaxDamange* shield : kindsOf<DefendSkillShieldMaxDamange>(_defendSkills)) {
        if (shield->getIsBroken()) continue;
        // A shield with a maximum of 50 absorbs a hit of 50. A hit of 51 breaks it and passes on
        // in full, not just the excess, and then meets the next shield.
        if (d <= static_cast<float>(shield->getMaxDamage())) {
            d = 0.0f;
        } else {
            shield->playBroke();
        }
    }
    return d;
}

float Brain::computeDamageDecreaseRateFromEquipment(bool inAir, int damageType) {
    float rate = 0.0f;
    if (inAir) {
        for (auto* equipment : kindsOf<EquipmentDecreaseFloatDamage>(_equipments))
            rate += equipment->getDamageRateToReduce();
    }
    for (auto* equipment : kindsOf<EquipmentSpecificDamageType>(_equipments))
        if (equipment->isDamageTypeMatch(damageType)) rate += equipment->getDamageRateToReduce();
    return rate;
}

// Takes the life and returns the damage to show.
int Brain::reduceLife(float damage) {
    if (damage >= _currentLifePoint) {
        const std::vector<EquipmentGut*> guts = kindsOf<EquipmentGut>(_equipments);
        // Only a deadly hit wakes the gut equipment, and only the first one in the list is tried.
        // startGut has to come before the question whether it takes effect. With 40 life and
        // damage 100 the damage becomes 39 and one point stays.
        if (!guts.empty()) {
            guts.front()->startGut();
            if (guts.front()->getIsGutEffect()) damage = _currentLifePoint - 1.0f;
        }
    }
    _currentLifePoint = std::max(0.0f, _currentLifePoint - damage);
    AdventureManager* adventure = AdventureManager::getInstance();
    // Passed on after the life has changed, so the adventure gets the rate left by this hit.
    if (adventure->getIsRunningAdventure()) {
        if (_isMirror) {
            adventure->setMirrorLifeRateWithPosition(_positionID, getLifeRate());
        } else {
            adventure->setLifeRateWithPosition(_positionID, getLifeRate());
        }
    }
    generateLifeRecoverWeight();
    // Not limited to the life that was left: 100 damage on 40 life without gut ends at zero life
    // but returns 100, and label and answer show 100.
    return toWholeNumber(damage);
}

// --- reaction flags by state

bool Brain::computeBehitFlag(CombatInfo&) {
    // A range test on the enum's order. Moving BrainState values or inserting one between these
    // two changes which states can be interrupted.
    return _currentBrainState >= BRAIN_STATE_BEHIT && _currentBrainState <= BRAIN_STATE_IDLE;
}

bool Brain::computeFloatFlag(CombatInfo& hit) { return hit.FloatFlag && !inAirState(_currentBrainState); }

// A rising fighter is left out, so during the rise a hit neither starts nor renews a float.
bool Brain::computeFloatResetFlag(CombatInfo& hit) {
    return hit.FloatResetFlag &&
           (_currentBrainState == BRAIN_STATE_FLOAT_FALL || _currentBrainState == BRAIN_STATE_FLOAT_FLOAT);
}

bool Brain::computeKnockbackFlag(CombatInfo& hit) {
    return hit.KnockbackFlag && !isInAir() && _currentBrainState != BRAIN_STATE_MAGNET;
}

// In the air a hit counts as a pull even without its MagnetFlag, and setReactions then copies the
// record's magnet numbers as they are.
bool Brain::computeMagnetFlag(CombatInfo& hit) { return isInAir() || hit.MagnetFlag; }

bool Brain::computeFreezeFlag(CombatInfo& hit) { return hit.FreezeFlag; }

// A negative counter means no window is open. With a length of 10 the counter values 0 to 9 are
// perfect.
bool Brain::isPerfectTiming() const { return _perfectCounter >= 0 && _perfectCounter < _perfectFrame; }

// --- effects, close and answer

void Brain::generateBehitFX(int damageType, CombatInfo& hit) {
    GameLayer* layer = gameLayer();
    if (!layer) return;
    for (const auto& [key, desc] : _behitVfx) {
        // The key's leading number is the damage type. The loop goes on after a match, so several
        // entries for one type all play.
        if (engine::parseLeadingInt(key) != damageType) continue;
        layer->generateWorldVFX(desc.asMap(), hit.impactPoint, 0.0f, kEffectLayer, _isMirror);
    }
}

void Brain::doCombatEnd(CombatInfo& hit, bool killed, bool critical, float damage, float) {
    GameLayer* layer = gameLayer();
    const bool inAir = isInAir();
    const bool perfect = isPerfectTiming() || _currentBrainState == BRAIN_STATE_FREEZE;
    if (layer && layer->getHudLayer() && _character) {
        const engine::Vec2 body = _character->getBodyPoint();
        layer->getHudLayer()->showDamageLabel(
            toWholeNumber(damage), critical, inAir, perfect, hit.damageType,
            engine::Vec2(body.x + _labelAppearOffset.x, body.y + _labelAppearOffset.y));
    }
    GameDeathRecorder* recorder = layer ? layer->getGameDeathRecorer() : nullptr;
    if (recorder) {
        // Perfect damage is booked for the opposing side, a death for the side of the fallen
        // fighter.
        if (perfect) recorder->addPerfectDamage(!_isMirror);
        if (killed) recorder->addDeathBySide(_isMirror, inAir, perfect, hit.damageType == DAMAGE_TYPE_POISON);
    }
    dropAtThresholds(hit, killed);
}

CombatResultInfo Brain::generateCombatResult(CombatInfo& hit, bool killed, bool critical, bool perfect, float damage) {
    CombatResultInfo result;
    result.kind = 0;
    result.killed = killed;
    result.damage = damage;
    result.critical = critical;
    result.perfect = perfect;
    result.CanDropHealthFlag = hit.CanDropHealthFlag;
    result.reserved = -1;
    result.hitBrainId = _brainID;
    return result;
}

void Brain::sendCombatResultInfo(CombatResultInfo& result, int, int attackerId) {
    GameLayer* layer = gameLayer();
    Brain* attacker = layer ? layer->findBrainByID(attackerId) : nullptr;
    // Without an attacker the answer is dropped.
    if (attacker) attacker->receieveCombatResult(result);
}

// Runs on the attacker, within the victim's handling of the hit: the bonus value and the side used
// here are the attacker's own.
void Brain::receieveCombatResult(CombatResultInfo& result) {
    dropExtras(result);
    GameLayer* layer = gameLayer();
    if (result.killed && layer) layer->addActionPoint(static_cast<float>(_bonusApValue), _isMirror);
}
