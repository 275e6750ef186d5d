#pragma once
// A talent's bonus for one fighter, read once at set-up. Least form: the
// row's "TalentAttribute" map.
//
// Ownership: the fighter remembers it without retaining it; the owner is not
// held. Main thread only.

#include "Battle/Units/CharacterAttribute.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class Brain;

class Talent : public engine::Node {
public:
    static Talent* create();

    virtual Brain* getOwnerBrain() const { return _ownerBrain; }
    virtual void setOwnerBrain(Brain* brain) { _ownerBrain = brain; }
    virtual void setupWithProp(engine::VariantMap row);
    virtual CharacterAttribute getTalentAttribute() const { return _talentAttribute; }

protected:
    Brain* _ownerBrain = nullptr;
    CharacterAttribute _talentAttribute;
};
