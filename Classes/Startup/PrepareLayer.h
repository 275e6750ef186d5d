#pragma once
// A plain layer that layout files may name; no behaviour of its own.

#include "engine/scene/Layer.h"

class PrepareLayer : public engine::Layer {
public:
    static PrepareLayer* create();
};
