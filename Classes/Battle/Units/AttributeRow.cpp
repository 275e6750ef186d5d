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
        *attribute.field(i) = lookup(map, key).asFloat();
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
