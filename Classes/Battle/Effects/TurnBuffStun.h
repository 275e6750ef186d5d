#pragma once
// A stun: its holder cannot attack while it holds one (its turn's points go
// to the stun instead). A normal-side holder shows the stun on its action
// buttons until the stun's effects stop.
//
// Ownership: as AttributeBuff. Main thread only.

#include "Battle/Effects/TurnBuff.h"

class TurnBuffStun : public TurnBuff {
public:
    static TurnBuffStun* create();

    bool isNegativeBuff() const override { return true; }
    // The base behaviour, then the end of a normal-side holder's stun display.
    void stopBuffEffect() override;
    // The turn-buff set-up; a mirror-side holder counts one stun in the
    // daily-quest battle counters.
    void setupWithProp(engine::VariantMap& row) override;
};
