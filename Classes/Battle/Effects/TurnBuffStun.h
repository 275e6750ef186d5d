#pragma once
// A stun: the holder cannot attack while it holds one. Least form: a
// negative buff whose end stops the stun display of a normal-side holder.
//
// Ownership: as AttributeBuff. Main thread only.

#include "Battle/Effects/AttributeBuff.h"

class TurnBuffStun : public AttributeBuff {
public:
    static TurnBuffStun* create();

    bool isNegativeBuff() const override { return true; }
    void stopBuffEffect() override;
};
