#pragma once
// The set-up the scene switch calls on the card presentation read from
// "Layer_AnimalCardLayer_%s.uilx"; the card layer implements it.

#include "engine/base/Variant.h"

class AnimalCardSetup {
public:
    virtual ~AnimalCardSetup() = default;
    virtual void setupWithAnimalDescArray(const engine::VariantList& animals) = 0;
    virtual void setupWithAnimalDesc(int animalId, int a, int b) = 0;
};
