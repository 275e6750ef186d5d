#pragma once
// A leader skill that grows with its side's combo: it gives its list as the
// base does and keeps the buffs it made; every frame its kinds set one field
// of each kept buff to (combo / "ComboCount") times their extra. A
// "ComboCount" of 0 counts as 1 (logged).
//
// Ownership: as LeaderSkill; it retains the buffs it keeps until a reset.
// Main thread only.

#include "Battle/Effects/LeaderSkill.h"

class LeaderSkillComboBonus : public LeaderSkill {
public:
    static LeaderSkillComboBonus* create();
    LeaderSkillComboBonus();
    ~LeaderSkillComboBonus() override;

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    void applyBrainBuff() override;
    // applyBonus on every kept buff.
    void tick(float dt) override;
    // The kept buffs are let go.
    void resetLeaderSkill() override;
    // Nothing in this class.
    virtual void applyBonus(LeaderAttributeBuff* buff);

    int getComboCount() const { return _comboCount; }

protected:
    // The side's combo divided by ComboCount (whole steps).
    int comboSteps() const;

    engine::RefVector<LeaderAttributeBuff> _keptBuffs;
    int _comboCount = 0;
};
