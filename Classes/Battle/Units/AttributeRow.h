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
