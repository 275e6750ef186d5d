#pragma once
// A hitting bullet that flies under gravity (its "GravityScale") along an
// arc: its speed is read back from its body every tick and never reset; the
// arched skill kinds give the launch speed for a range.
//
// Ownership: as Bullet. Main thread only.

#include "Battle/Effects/BulletCombat.h"

class BulletArch : public BulletCombat {
public:
    static BulletArch* create();

    void updateMove() override;
};
