#pragma once
// The 19 attribute values of a fighter, and the bonus record of a buff,
// defend skill, talent, equipment effect or slot material. Passed by value;
// table rows carry the same field names behind a prefix ("Buff", "Equip",
// "Talent", "Material"), which is why the names are listed here in order.

#include <array>

struct CharacterAttribute {
    static constexpr int kFieldCount = 19;

    float Damage = 0.0f;
    float DamageRate = 0.0f;
    float Armor = 0.0f;
    float ArmorRate = 0.0f;
    float Block = 0.0f;
    float BlockRate = 0.0f;
    float Life = 0.0f;
    float LifeRate = 0.0f;
    float CritDamage = 0.0f;
    float CritRate = 0.0f;
    float ApRecover = 0.0f;
    float ApProvide = 0.0f;
    float ApCost = 0.0f;
    float RageIncreaseRate = 0.0f;
    float FloatFrameRate = 0.0f;
    float CritHitRate = 0.0f;
    float BuffEffectRate = 0.0f;
    float BuffEvadeRate = 0.0f;
    float MoveSpeedRate = 0.0f;

    // The field names in record order.
    static const std::array<const char*, kFieldCount>& fieldNames();

    // Field i in record order; null outside 0..18.
    float* field(int index);
    const float* field(int index) const;
};
