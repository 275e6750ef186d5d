#pragma once
// Row access into the data tables for the preparation screens: a missing
// index (negative or past the end) reads as null, so a short table shows
// empty values instead of failing.

#include "engine/base/Variant.h"

namespace tablerow {

inline const engine::Variant& nullRow() {
    static const engine::Variant null;
    return null;
}

inline const engine::Variant& at(const engine::VariantList& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullRow();
    return list[static_cast<std::size_t>(index)];
}

inline const engine::Variant& at(const engine::Variant& value, int index) {
    if (index < 0) return nullRow();
    return value.at(static_cast<std::size_t>(index));
}

}  // namespace tablerow
