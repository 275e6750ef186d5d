#pragma once
// Poison: at every counted turn end its holder receives a poison hit (no
// attacker, no buff, no sound, armour ignored) of the sender's skill number
// named by the row's "PoisonDamage" map, taken at set-up.
//
// Ownership: as AttributeBuff. Main thread only.

#include "Battle/Effects/TurnBuff.h"

class TurnBuffPoison : public TurnBuff {
public:
    static TurnBuffPoison* create();

    bool isNegativeBuff() const override { return true; }
    // The turn count, then the poison hit (also at the last one).
    void turnEnd() override;
    void setupWithProp(engine::VariantMap& row) override;

    float getPoisonDamage() const { return _poisonDamage; }

protected:
    float _poisonDamage = 0.0f;
};
