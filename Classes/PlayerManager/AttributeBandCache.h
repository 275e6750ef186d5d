#pragma once
// The attribute table's band lists, each read into numbers once: a list of
// animals evaluates the bands of every cell's kind and star, and reading a
// band list costs a lookup by name per band and value. Keyed by the list's
// address in DataManager's cache, so every list is forgotten when that
// cache's generation moves on.

#include <unordered_map>
#include <vector>

#include "PlayerManager/AttributeBand.h"
#include "engine/base/Variant.h"

class AttributeBandCache {
public:
    // The list compiled; the reference holds until the tables change.
    const std::vector<AttributeBand::Step>& steps(const engine::VariantList& bands);
    std::size_t size() const { return _steps.size(); }

private:
    unsigned _generation = 0;
    std::unordered_map<const engine::VariantList*, std::vector<AttributeBand::Step>> _steps;
};
