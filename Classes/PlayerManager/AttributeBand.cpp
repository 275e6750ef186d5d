/*
 * Computes an attribute at a level from a list of bands. The first band whose level is at or above
 * the one asked for supplies an add and a rate, which applyValues combines with the initial value.
 * Raw lists and compiled steps share that formula; compile reads the fields once, so later
 * evaluations need no key lookups.
 */
#include "PlayerManager/AttributeBand.h"

#include <cmath>

const engine::Variant* AttributeBand::find(const engine::VariantList& bands, int level) {
    for (const engine::Variant& band : bands) {
        // First match wins, so bands belong in ascending order: with levels 10 and 20, level 11
        // takes the second and level 21 finds none.
        if (band.at("level").asInt() >= level) return &band;
    }
    return nullptr;
}

float AttributeBand::apply(float init, const engine::Variant& band, int level) {
    const float add = band.has("AddValue") ? band.at("AddValue").asFloat() : 0.0f;
    const float rate = band.has("RateValue") ? band.at("RateValue").asFloat() : 1.0f;
    return applyValues(init, add, rate, level);
}

float AttributeBand::applyValues(float init, float add, float rate, int level) {
    // The adds go in before the rate compounds: init 100, add 10, rate 2 at level 3 give (100 +
    // 30) * 8 = 1040.
    const float steps = static_cast<float>(level);
    // Single precision throughout: the shown numbers are truncated from it.
    return (init + steps * add) * powf(rate, steps);
}

std::vector<AttributeBand::Step> AttributeBand::compile(const engine::VariantList& bands) {
    std::vector<Step> steps;
    steps.reserve(bands.size());
    for (const engine::Variant& band : bands) {
        Step step;
        step.level = band.at("level").asInt();
        // An absent field keeps the Step's default, which must match the 0 and 1 in apply for both
        // paths to agree.
        if (band.has("AddValue")) step.add = band.at("AddValue").asFloat();
        if (band.has("RateValue")) step.rate = band.at("RateValue").asFloat();
        steps.push_back(step);
    }
    return steps;
}

bool AttributeBand::evaluate(float init, const std::vector<Step>& steps, int level, float* out) {
    for (const Step& step : steps) {
        if (step.level < level) continue;
        *out = applyValues(init, step.add, step.rate, level);
        return true;
    }
    // No band covers the level; out keeps its former value.
    return false;
}

bool AttributeBand::evaluate(float init, const engine::VariantList& bands, int level, float* out) {
    const engine::Variant* band = find(bands, level);
    if (band == nullptr) return false;
    *out = apply(init, *band, level);
    return true;
}
