#include "PlayerManager/AttributeBand.h"

#include <cmath>

bool AttributeBand::evaluate(float init, const engine::VariantList& bands, int level, float* out) {
    for (const engine::Variant& band : bands) {
        if (band.at("level").asInt() < level) continue;
        const float add = band.has("AddValue") ? band.at("AddValue").asFloat() : 0.0f;
        const float rate = band.has("RateValue") ? band.at("RateValue").asFloat() : 1.0f;
        const float steps = static_cast<float>(level);
        // Single precision throughout: the shown numbers depend on it.
        *out = (init + steps * add) * powf(rate, steps);
        return true;
    }
    return false;
}
