#pragma once
// The tiger warrior: a warrior that hides its running buff effects while it
// attacks and shows them again when it retreats.
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/BrainWarrior.h"

class BrainWarriorTiger : public BrainWarrior {
public:
    static BrainWarriorTiger* create();

    void startAttackState() override;
    void startRetreatState() override;

private:
    void showBuffEffects(bool visible);
};
