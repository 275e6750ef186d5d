#pragma once
// The ninja: jumps to an opponent ("TargetOffsetForward" short of its x),
// strikes there with its current skill and jumps back home, each jump
// lasting its animation (two frames per animation frame, at least one) at
// the constant speed that covers it. Its opponent is the first living one
// at positions 0 to 4 whose body point is below the floor plus
// "TargetMaxHeight", else the first living one; with none its attack start
// does nothing (the state stays, the trigger is not used).
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/Brain.h"

class BrainNinja : public Brain {
public:
    enum Phase : int {
        PHASE_JUMP = 0,
        PHASE_STRIKE = 1,
        PHASE_JUMP_BACK = 2,
    };

    static BrainNinja* create();

    void setupWithProp(const engine::VariantMap& row) override;
    bool tick(float dt) override;
    void startAttackState() override;

    void startRealAttackState();
    void startJumpBackState();
    // Finds the opponent and sets the jump speed toward it; false with none.
    bool computeTarget();
    // The speed (metres per second) that reaches x short by the offset in
    // the jump duration.
    void computeJumpSpeed(float x);

    int getPhase() const { return _phase; }
    float getJumpSpeed() const { return _jumpSpeed; }
    int getJumpDuration() const { return _jumpDuration; }

protected:
    // Frames of a jump of that many animation frames; at least 1.
    int jumpFrames(int animationFrames) const;

    float _jumpSpeed = 0.0f;
    float _ninjaHomeX = 0.0f;
    float _targetMaxHeight = 0.0f;
    float _targetOffsetForward = 0.0f;
    int _jumpDuration = 0;
    int _jumpCounter = 0;
    int _strikeCounter = 0;
    int _phase = PHASE_JUMP;
};
