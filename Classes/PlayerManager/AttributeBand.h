#pragma once
// The band formula shared by the animal attributes and the skill numbers:
// the first band whose "level" reaches the level gives
// (init + level * AddValue) * RateValue^level in single precision.
// A band is a map {"level": int, "AddValue": float (0), "RateValue": float (1)};
// bands stand in rising "level" order.

#include <vector>

#include "engine/base/Variant.h"

class AttributeBand {
public:
    // The first band reaching the level, or null. Points into bands.
    static const engine::Variant* find(const engine::VariantList& bands, int level);
    static float apply(float init, const engine::Variant& band, int level);
    // find then apply; false (and *out left alone) when no band reaches.
    static bool evaluate(float init, const engine::VariantList& bands, int level, float* out);

    // A band's numbers as find and apply read them.
    struct Step {
        int level = 0;
        float add = 0.0f;
        float rate = 1.0f;
    };
    static std::vector<Step> compile(const engine::VariantList& bands);
    // evaluate on the compiled bands; the same result to the bit.
    static bool evaluate(float init, const std::vector<Step>& steps, int level, float* out);

private:
    static float applyValues(float init, float add, float rate, int level);
};
