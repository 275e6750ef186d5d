#pragma once
// Reading and summing CharacterAttribute records as the tables carry them:
// a prefixed attribute map holds each field under its name behind a fixed
// prefix ("Buff", "Equip", "Talent", "Material"); a missing key reads 0.

#include <string>

#include "Battle/Units/CharacterAttribute.h"
#include "engine/base/Variant.h"

class AttributeRow {
public:
    static CharacterAttribute read(const engine::VariantMap& map, const std::string& prefix);
    // The field of that name; null for a name that is not a field.
    static float* field(CharacterAttribute& attribute, const std::string& name);
    // to += times x from, field by field except Block and BlockRate (no
    // battle rule reads them, so bonuses leave them alone).
    static void addWithoutBlock(CharacterAttribute& to, const CharacterAttribute& from, float times = 1.0f);
};

inline void AttributeRow::addWithoutBlock(CharacterAttribute& to, const CharacterAttribute& from, float times) {
    // Inline: the fighter's frame rebuilds its attributes with this for every
    // buff, equipment piece and defend skill it holds, times 1, which folds.
    static_assert(CharacterAttribute::kFieldCount == 19, "a new field joins the sum here");
    to.Damage += times * from.Damage;
    to.DamageRate += times * from.DamageRate;
    to.Armor += times * from.Armor;
    to.ArmorRate += times * from.ArmorRate;
    to.Life += times * from.Life;
    to.LifeRate += times * from.LifeRate;
    to.CritDamage += times * from.CritDamage;
    to.CritRate += times * from.CritRate;
    to.ApRecover += times * from.ApRecover;
    to.ApProvide += times * from.ApProvide;
    to.ApCost += times * from.ApCost;
    to.RageIncreaseRate += times * from.RageIncreaseRate;
    to.FloatFrameRate += times * from.FloatFrameRate;
    to.CritHitRate += times * from.CritHitRate;
    to.BuffEffectRate += times * from.BuffEffectRate;
    to.BuffEvadeRate += times * from.BuffEvadeRate;
    to.MoveSpeedRate += times * from.MoveSpeedRate;
}
