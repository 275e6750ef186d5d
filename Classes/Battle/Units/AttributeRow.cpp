#include "Battle/Units/AttributeRow.h"

CharacterAttribute AttributeRow::read(const engine::VariantMap& map, const std::string& prefix) {
    CharacterAttribute attribute;
    const auto& names = CharacterAttribute::fieldNames();
    // One key, its prefix kept and its name swapped: a prefixed name seldom
    // fits a string's inline buffer.
    std::string key = prefix;
    key.reserve(prefix.size() + 16);
    for (int i = 0; i < CharacterAttribute::kFieldCount; ++i) {
        key.resize(prefix.size());
        key.append(names[static_cast<std::size_t>(i)]);
        *attribute.field(i) = engine::lookup(map, key).asFloat();
    }
    return attribute;
}

float* AttributeRow::field(CharacterAttribute& attribute, const std::string& name) {
    const auto& names = CharacterAttribute::fieldNames();
    for (int i = 0; i < CharacterAttribute::kFieldCount; ++i) {
        if (name == names[static_cast<std::size_t>(i)]) return attribute.field(i);
    }
    return nullptr;
}

void AttributeRow::addWithoutBlock(CharacterAttribute& to, const CharacterAttribute& from, float times) {
    // Field by field: the fighter's frame rebuilds its attributes with this
    // for every buff, equipment piece and defend skill it holds.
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
