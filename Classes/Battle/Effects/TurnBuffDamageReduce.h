#pragma once
// Weakness: lowers its holder's DamageRate by the sender's skill number
// named by the row's "DamageReduce" map, for as long as the turn buff lasts.
//
// Ownership: as AttributeBuff. Main thread only.

#include "Battle/Effects/TurnBuff.h"

class TurnBuffDamageReduce : public TurnBuff {
public:
    static TurnBuffDamageReduce* create();

    bool isNegativeBuff() const override { return true; }
    void setupWithProp(engine::VariantMap& row) override;
};
