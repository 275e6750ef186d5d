#pragma once
// Fades the node to full opacity.

#include "engine/scene/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
};

}  // namespace engine
