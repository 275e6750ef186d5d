#pragma once
// A paralysis. Least form: a negative buff the holder can be asked about;
// the action-point drain comes with the buff classes.
//
// Ownership: as AttributeBuff. Main thread only.

#include "Battle/Effects/AttributeBuff.h"

class TurnBuffParalyze : public AttributeBuff {
public:
    static TurnBuffParalyze* create();

    bool isNegativeBuff() const override { return true; }
};
