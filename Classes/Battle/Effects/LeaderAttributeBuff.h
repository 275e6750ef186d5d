#pragma once
// A leader skill's buff on one fighter, held for the rest of the battle.
// Least form: the row's identity, bonus and leader flag.
//
// Ownership: the holder retains it in its leader list. Main thread only.

#include "Battle/Effects/AttributeBuff.h"

class LeaderAttributeBuff : public AttributeBuff {
public:
    static LeaderAttributeBuff* create();

    // The hit-buff reading, then "LeaderBuffFlag".
    void setupWithProp(engine::VariantMap& row) override;
    virtual int getLeaderBuffFlag() const { return _leaderBuffFlag; }
    virtual void setLeaderBuffFlag(int flag) { _leaderBuffFlag = flag; }

protected:
    int _leaderBuffFlag = 0;
};
