#pragma once
// A leader skill's buff: an attribute bonus a fighter holds for the rest of
// the battle, with a flag number its holder reports among its leader flags.
// It is never ticked or counted; a leader skill takes it back, or the next
// area change empties the holder's leader list. Shared buffs of the
// condition and random leader skills move between fighters as one object.
//
// Ownership: each holder retains it in its leader list; a leader skill may
// retain it too. Main thread only.

#include "Battle/Effects/AttributeBuff.h"

class LeaderAttributeBuff : public AttributeBuff {
public:
    static LeaderAttributeBuff* create();

    // The leader-buff set-up: the base reading, the "AttributeBuff" map,
    // then "LeaderBuffFlag".
    void setupWithProp(engine::VariantMap row) override;
    virtual int getLeaderBuffFlag() const { return _leaderBuffFlag; }
    virtual void setLeaderBuffFlag(int flag) { _leaderBuffFlag = flag; }

    // Overwrite one field of the bonus (the combo leader skills, every frame).
    void setDamage(float value) { _buffValue.Damage = value; }
    void setDamageRate(float value) { _buffValue.DamageRate = value; }
    void setCritDamage(float value) { _buffValue.CritDamage = value; }

protected:
    int _leaderBuffFlag = 0;
};
