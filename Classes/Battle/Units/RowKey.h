#pragma once
// Row lookups by a literal key. A table row is keyed by std::string, so a
// search needs one; most row keys are longer than a string's inline buffer,
// and a fighter's set-up reads hundreds of them. These search with one buffer
// per thread, kept between calls, instead of a new string each time.

#include "engine/base/Variant.h"

class RowKey {
public:
    // The value under key; the shared null when the row has none.
    static const engine::Variant& find(const engine::VariantMap& row, const char* key);
    // The value under key; null (not the shared null) when the row has none,
    // so one search both tests and reads.
    static const engine::Variant* findIf(const engine::VariantMap& row, const char* key);
};
