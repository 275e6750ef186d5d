#pragma once
// The teleporter of a fixed point: strikes "MaxTeleportAttackTime" times
// from the screen point ("TeleportAppearPosXNormal" /
// "TeleportAppearPosXMirror" relative to the window centre, the floor plus
// "TeleportAppearPosY").
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/BrainTeleport.h"

class BrainTeleportFixpoint : public BrainTeleport {
public:
    static BrainTeleportFixpoint* create();

    void setupWithProp(const engine::VariantMap& row) override;
    engine::Vec2 getTeleportTarget() override;

protected:
    engine::Vec2 _teleportPoint;
};
