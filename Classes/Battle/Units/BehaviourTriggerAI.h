#pragma once
// The trigger the side AI switches on. Its flags hold until the fighter uses
// them or its side's turn is over: outside that turn every tick clears them.
//
// Ownership: as BehaviourTrigger. Main thread only.

#include "Battle/Units/BehaviourTrigger.h"

class BehaviourTriggerAI : public BehaviourTrigger {
public:
    static BehaviourTriggerAI* create();

    void tick(float dt) override;
};
