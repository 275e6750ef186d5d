/*
 * Counts a team's units by type and compares two sets of modifiers.
 */
#include "GameModes/AdventureGroupValue.h"

#include <algorithm>

void AdventureGroupValue::setAnimalTypes(const engine::VariantList& types) {
    // Clearing first makes a repeated call replace the counts; the list 0, 2, 2, 5 gives 1, 0, 2.
    std::fill(std::begin(animalTypeCount), std::end(animalTypeCount), 0);
    for (const engine::Variant& type : types) {
        const int value = type.asInt();
        if (value >= 0 && value < kAnimalTypeCount) ++animalTypeCount[value];
    }
}

int AdventureGroupValue::countOfAnimalType(int type) const {
    return type >= 0 && type < kAnimalTypeCount ? animalTypeCount[type] : 0;
}

bool AdventureGroupValue::operator==(const AdventureGroupValue& other) const {
    // Floats are compared exactly, so rates reached by different orders of additions may differ in
    // the last bit and count as unequal.
    return comboAttackRate == other.comboAttackRate && airDamageRate == other.airDamageRate &&
           stunDamageRate == other.stunDamageRate && maxRage == other.maxRage && rageDropRate == other.rageDropRate &&
           initAP == other.initAP && comboWait == other.comboWait && lifeRecover == other.lifeRecover &&
           std::equal(std::begin(animalTypeCount), std::end(animalTypeCount), std::begin(other.animalTypeCount));
}
