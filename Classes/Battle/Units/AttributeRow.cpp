#include "Battle/Units/AttributeRow.h"

namespace {

constexpr int kBlockField = 4;
constexpr int kBlockRateField = 5;

}  // namespace

CharacterAttribute AttributeRow::read(const engine::VariantMap& map, const std::string& prefix) {
    CharacterAttribute attribute;
    const auto& names = CharacterAttribute::fieldNames();
    for (int i = 0; i < CharacterAttribute::kFieldCount; ++i) {
        *attribute.field(i) = engine::lookup(map, prefix + names[static_cast<std::size_t>(i)]).asFloat();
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
    for (int i = 0; i < CharacterAttribute::kFieldCount; ++i) {
        if (i == kBlockField || i == kBlockRateField) continue;
        *to.field(i) += times * *from.field(i);
    }
}
