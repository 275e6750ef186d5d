#pragma once
// A leader skill whose buffs follow a condition: it builds one buff per id
// of its list at set-up and, every frame, adds each to every target fighter
// that deserves it and takes it from those that do not. The buffs are
// shared: one object on every fighter that holds it. Every fighter deserves
// them in this class, which is only a base (it is not built by name).
//
// Ownership: as LeaderSkill; it retains its shared buffs. Main thread only.

#include "Battle/Effects/LeaderSkill.h"

class LeaderSkillCondition : public LeaderSkill {
public:
    LeaderSkillCondition();
    ~LeaderSkillCondition() override;

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    // Nothing: the list is not given at the start.
    void applyBrainBuff() override;
    void tick(float dt) override;
    virtual bool isBrainDeserve(Brain* brain);

    const engine::RefVector<LeaderAttributeBuff>& getKeptBuffs() const { return _keptBuffs; }

protected:
    engine::RefVector<LeaderAttributeBuff> _keptBuffs;
};
