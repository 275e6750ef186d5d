#pragma once
// A leader skill whose shared buffs sit on one fighter of the target side at
// a time: at the battle start on a fighter drawn among those in the air (if
// any), and at every change of the target side's turn count on one drawn
// among the whole side. A draw that hits the current unit changes nothing.
// The current unit is kept by its BrainID; once it has left the battle there
// is none. Every draw comes from the random source.
//
// Ownership: as LeaderSkill; it retains its shared buffs. Main thread only.

#include "Battle/Effects/LeaderSkill.h"

class LeaderSkillRandom : public LeaderSkill {
public:
    static LeaderSkillRandom* create();
    LeaderSkillRandom();
    ~LeaderSkillRandom() override;

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    void applyBrainBuff() override;
    void tick(float dt) override;

    // The side the buffs go to.
    bool getTargetMirror() const { return targetSide(); }
    // The fighter holding the buffs; null when none, or when it has gone.
    Brain* getCurrentUnit() const;
    const engine::RefVector<LeaderAttributeBuff>& getKeptBuffs() const { return _keptBuffs; }

protected:
    void turnEffect();

    engine::RefVector<LeaderAttributeBuff> _keptBuffs;
    int _lastTurn = 0;
    bool _hasCurrentUnit = false;
    int _currentUnitID = -1;
};
