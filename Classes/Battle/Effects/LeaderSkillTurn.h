#pragma once
// A leader skill that acts at the target side's turns: whenever that side's
// turn count changes to t, every target fighter gets a new leader buff for
// each id of "BuffArray"[t] (nothing once t is past the list).
//
// Ownership: as LeaderSkill. Main thread only.

#include "Battle/Effects/LeaderSkill.h"

class LeaderSkillTurn : public LeaderSkill {
public:
    static LeaderSkillTurn* create();

    void setupWithProp(engine::VariantMap row, bool isMirror) override;
    // Nothing: the list is not given at the start.
    void applyBrainBuff() override;
    void tick(float dt) override;
    // The last turn seen goes back to 0.
    void resetLeaderSkill() override;

protected:
    virtual void turnEffect(int turn);

    int _lastTurn = 0;
    engine::VariantList _buffArray;
};
