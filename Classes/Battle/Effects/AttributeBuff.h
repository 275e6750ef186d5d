#pragma once
// A buff that changes its holder's attributes: every hit buff is one, or one
// of its kinds. Its bonus is summed into the holder's buffed attributes at
// every rebuild; by frames (run type 0) it runs out on its own.
//
// Two set-ups: the by-reference one below for hit buffs, and the inherited
// by-value one, which the leader buffs override. Each hides the other in
// the class that declares it, so a call on the class a caller holds picks
// the intended one.
//
// Ownership: as BaseBuff. Main thread only.

#include "Battle/Effects/BaseBuff.h"
#include "Battle/Units/CharacterAttribute.h"

class AttributeBuff : public BaseBuff {
public:
    static AttributeBuff* create();

    // Run type 0: ticked BuffFrame times, then it stops its effects and asks
    // the target to remove it (BuffFrame 0 or less: in its first tick).
    void tick(float dt) override;
    virtual CharacterAttribute getBuffValue() const final { return _buffValue; }
    virtual void setBuffValue(CharacterAttribute value) { _buffValue = value; }
    // The hit-buff set-up: the base reading, then the "AttributeBuff" map.
    virtual void setupWithProp(engine::VariantMap& row);

protected:
    // BuffValue from the row's "AttributeBuff" map (all 0 without it).
    void readBuffValue(const engine::VariantMap& row);

    CharacterAttribute _buffValue;
};
