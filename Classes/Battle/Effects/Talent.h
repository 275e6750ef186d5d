#pragma once
// A talent's bonus for one fighter: the row's "TalentAttribute" map, which
// the fighter's talent set-up adds (without Block and BlockRate) to its base
// attributes once. No battle set-up asks for talents yet.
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
    virtual CharacterAttribute getTalentAttribute() const { return _talentAttribute; }
    virtual void setTalentAttribute(CharacterAttribute value) { _talentAttribute = value; }
    // The "TalentAttribute" map, field by field (all 0 without it).
    virtual void setupWithProp(engine::VariantMap row);

protected:
    Brain* _ownerBrain = nullptr;
    CharacterAttribute _talentAttribute;
};
