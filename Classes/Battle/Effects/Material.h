#pragma once
// A slot material's bonus for one fighter, read once at set-up. Least form:
// the row's "MaterialAttribute" map.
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
    virtual void setupWithProp(engine::VariantMap row);
    virtual CharacterAttribute getMatAttribute() const { return _matAttribute; }

protected:
    Brain* _ownerBrain = nullptr;
    CharacterAttribute _matAttribute;
};
