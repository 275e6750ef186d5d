#include "Battle/Units/CharacterAttribute.h"

#include <cstddef>

namespace {

using Field = float CharacterAttribute::*;

constexpr std::array<Field, CharacterAttribute::kFieldCount> kFields = {
    &CharacterAttribute::Damage,         &CharacterAttribute::DamageRate,
    &CharacterAttribute::Armor,          &CharacterAttribute::ArmorRate,
    &CharacterAttribute::Block,          &CharacterAttribute::BlockRate,
    &CharacterAttribute::Life,           &CharacterAttribute::LifeRate,
    &CharacterAttribute::CritDamage,     &CharacterAttribute::CritRate,
    &CharacterAttribute::ApRecover,      &CharacterAttribute::ApProvide,
    &CharacterAttribute::ApCost,         &CharacterAttribute::RageIncreaseRate,
    &CharacterAttribute::FloatFrameRate, &CharacterAttribute::CritHitRate,
    &CharacterAttribute::BuffEffectRate, &CharacterAttribute::BuffEvadeRate,
    &CharacterAttribute::MoveSpeedRate,
};

}  // namespace

const std::array<const char*, CharacterAttribute::kFieldCount>& CharacterAttribute::fieldNames() {
    static const std::array<const char*, kFieldCount> names = {
        "Damage",      "DamageRate",     "Armor",         "ArmorRate",        "Block",
        "BlockRate",   "Life",           "LifeRate",      "CritDamage",       "CritRate",
        "ApRecover",   "ApProvide",      "ApCost",        "RageIncreaseRate", "FloatFrameRate",
        "CritHitRate", "BuffEffectRate", "BuffEvadeRate", "MoveSpeedRate",
    };
    return names;
}

float* CharacterAttribute::field(int index) {
    if (index < 0 || index >= kFieldCount) return nullptr;
    return &(this->*kFields[static_cast<std::size_t>(index)]);
}

const float* CharacterAttribute::field(int index) const {
    if (index < 0 || index >= kFieldCount) return nullptr;
    return &(this->*kFields[static_cast<std::size_t>(index)]);
}
