#pragma once

#include "engine/base/Variant.h"

// One side's team-wide battle modifiers, passed and returned by value. The
// mode records' buffGroup operations add to a field, never replace it; the
// field defaults are a fresh side's (the adventure record raises the air
// damage default under ADV_CONDITION_AIR_DAMAGE).
struct AdventureGroupValue {
    static constexpr float kDefaultAirDamageRate = 1.5f;
    static constexpr int kAnimalTypeCount = 3;

    float comboAttackRate = 1.0f;                 // multiplies the combo attack bonus
    float airDamageRate = kDefaultAirDamageRate;  // multiplies damage to airborne targets
    float stunDamageRate = 1.0f;
    int maxRage = 500;
    float rageDropRate = 1.0f;
    int initAP = 0;            // action points at the battle start
    float comboWait = 1.5f;    // the combo's waiting window, seconds
    float lifeRecover = 1.0f;  // multiplies the side's life recover base
    // Units of AnimalType 0, 1 and 2.
    int animalTypeCount[kAnimalTypeCount] = {0, 0, 0};

    // Counts the values 0, 1 and 2 of the list afresh; other values are not
    // counted.
    void setAnimalTypes(const engine::VariantList& types);
    // 0 for a type outside 0..2.
    int countOfAnimalType(int type) const;

    bool operator==(const AdventureGroupValue& other) const;
};
