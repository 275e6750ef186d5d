#pragma once
// The teleporter that finds its mark: before each strike it draws a target
// (by its target weights) and strikes from the target's body point plus
// ("TeleportTargetOffsetX", mirrored on the mirror side;
// "TeleportTargetOffsetY"); with no target left it returns.
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/BrainTeleport.h"

class BrainTeleportFindBrain : public BrainTeleport {
public:
    static BrainTeleportFindBrain* create();

    void setupWithProp(const engine::VariantMap& row) override;
    engine::Vec2 getTeleportTarget() override;
    bool hasTarget() override;

protected:
    engine::Vec2 _teleportPoint;
    float _teleportTargetOffsetX = 0.0f;
    float _teleportTargetOffsetY = 0.0f;
};
