#pragma once
// A skill in progress that spawns the first zone of its row's "DamageZone"
// list at the owner's body point again and again while its start phase
// lasts: in the "CrushFrameRest"-th start tick and every that many ticks
// after (every tick for 1 or less). The zone's "AppearFrame" is not used.
// An empty zone list spawns nothing (logged at set-up).
//
// Ownership: as RunningSkill. Main thread only.

#include "Battle/Effects/RunningSkill.h"

class CrushSkill : public RunningSkill {
public:
    static CrushSkill* create();

    void setupWithProp(engine::VariantMap row, Brain* owner) override;
    void tick(float dt) override;

    int getCrushCounter() const { return _crushCounter; }
    int getCrushFrameRest() const { return _crushFrameRest; }

protected:
    int _crushCounter = 0;
    int _crushFrameRest = 0;
};
