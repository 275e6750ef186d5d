#pragma once
// Fades the node to transparent.

#include "engine/scene/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
};

}  // namespace engine
