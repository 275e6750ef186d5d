#pragma once
// The band formula shared by the animal attributes and the skill numbers:
// the first band whose "level" reaches the level gives
// (init + level * AddValue) * RateValue^level in single precision.
// A band is a map {"level": int, "AddValue": float (0), "RateValue": float (1)}.

#include "engine/base/Variant.h"

class AttributeBand {
public:
    // False (and *out left alone) when no band reaches the level.
    static bool evaluate(float init, const engine::VariantList& bands, int level, float* out);
};
