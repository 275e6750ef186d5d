#pragma once
// The crusher: dashes across the field ("DashSpeed" times its
// MoveSpeedRate, metres per second) with its current skill running (no
// skill animation, a start phase of 300 frames, usually a CrushSkill) and
// closes the attack once its sprite has passed its side's dash end
// ("DashTargetNormal" / "DashTargetMirror", relative to the window centre).
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/Brain.h"

class BrainCrusher : public Brain {
public:
    // The start phase of the skills a crusher runs while it dashes.
    static constexpr int kDashSkillFrames = 300;

    static BrainCrusher* create();

    void setupWithProp(const engine::VariantMap& row) override;
    bool tick(float dt) override;
    void startAttackState() override;
    // One Attack frame.
    virtual void updateAttack();

    // The entry of the crush skill's "DamageZone" list: 0.
    int getCrushDamageZoneID();
    void stopAttack();

protected:
    // The dash velocity, toward the other side.
    float dashVelocity() const;
    // Whether the sprite x has passed x in the dash direction.
    bool hasPassed(float x) const;

    float _dashSpeed = 0.0f;
    float _dashEndXNormal = 0.0f;
    float _dashEndXMirror = 0.0f;
};
