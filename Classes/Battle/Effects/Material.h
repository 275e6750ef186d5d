#pragma once
// A slot material's bonus for one fighter: the row's "MaterialAttribute"
// map, which the fighter's set-up adds (times the slot's piece count,
// without Block and BlockRate) to its base attributes once.
//
// Ownership: the fighter remembers it without retaining it (it serves only
// during set-up); the owner is not held. Main thread only.

#include "Battle/Units/CharacterAttribute.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class Brain;

class Material : public engine::Node {
public:
    static Material* create();

    virtual Brain* getOwnerBrain() const { return _ownerBrain; }
    virtual void setOwnerBrain(Brain* brain) { _ownerBrain = brain; }
    virtual CharacterAttribute getMatAttribute() const { return _matAttribute; }
    virtual void setMatAttribute(CharacterAttribute value) { _matAttribute = value; }

    // The "MaterialAttribute" map, field by field (all 0 without it).
    void setupWithProp(engine::VariantMap row);

protected:
    Brain* _ownerBrain = nullptr;
    CharacterAttribute _matAttribute;
};
