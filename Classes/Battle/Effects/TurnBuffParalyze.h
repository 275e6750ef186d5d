#pragma once
// Paralysis: at every counted turn end it drains "ParalyzeRate" of its
// holder's action-point provision from the holder's side gauge and shows
// the paralysis on that side's bar. Its holder counts as paralysed.
//
// Ownership: as AttributeBuff. Main thread only.

#include "Battle/Effects/TurnBuff.h"

class TurnBuffParalyze : public TurnBuff {
public:
    static TurnBuffParalyze* create();

    bool isNegativeBuff() const override { return true; }
    // The turn count, then the drain (also at the last one).
    void turnEnd() override;
    // The turn-buff set-up and the rate; a mirror-side holder counts one
    // paralysis in the daily-quest battle counters.
    void setupWithProp(engine::VariantMap& row) override;

    float getParalyzeRate() const { return _paralyzeRate; }

protected:
    float _paralyzeRate = 0.0f;
};
