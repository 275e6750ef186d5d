#include "PlayerManager/AttributeBand.h"

#include <cmath>

const engine::Variant* AttributeBand::find(const engine::VariantList& bands, int level) {
    for (const engine::Variant& band : bands) {
        if (band.at("level").asInt() >= level) return &band;
    }
    return nullptr;
}

float AttributeBand::apply(float init, const engine::Variant& band, int level) {
    const float add = band.has("AddValue") ? band.at("AddValue").asFloat() : 0.0f;
    const float rate = band.has("RateValue") ? band.at("RateValue").asFloat() : 1.0f;
    const float steps = static_cast<float>(level);
    // Single precision throughout: the shown numbers are truncated from it.
    return (init + steps * add) * powf(rate, steps);
}

bool AttributeBand::evaluate(float init, const engine::VariantList& bands, int level, float* out) {
    const engine::Variant* band = find(bands, level);
    if (band == nullptr) return false;
    *out = apply(init, *band, level);
    return true;
}
