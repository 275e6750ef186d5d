#pragma once
// A skill in progress on its fighter. Least form: the per-frame tick its
// fighter calls; the skill kinds come with the attacks.
//
// Ownership: the fighter retains it in its running-skill list. Main thread
// only.

#include "engine/scene/Node.h"

class RunningSkill : public engine::Node {
public:
    static RunningSkill* create();

    virtual void tick(float dt);
};
