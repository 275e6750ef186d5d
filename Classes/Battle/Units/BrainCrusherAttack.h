#pragma once
// The crusher that strikes: with a target (drawn by its target weights) it
// plays its dash start, dashes with "DashSkillID" running until it has
// passed "TargetOffsetForward" short of the target's x or its side's dash
// end, whichever comes first, then strikes with "AttackSkillID" for that
// skill's animation and closes the attack. Without a target its attack
// start does nothing: the state stays and the trigger is not used.
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/BrainCrusher.h"

class BrainCrusherAttack : public BrainCrusher {
public:
    enum Phase : int {
        PHASE_DASH_START = 0,
        PHASE_DASH = 1,
        PHASE_STRIKE = 2,
    };

    static BrainCrusherAttack* create();

    void setupWithProp(const engine::VariantMap& row) override;
    void startAttackState() override;
    void updateAttack() override;
    void stopDash();

    int getPhase() const { return _phase; }
    float getDashTargetX() const { return _dashTargetX; }

protected:
    int _phase = PHASE_DASH_START;
    float _targetOffsetForward = 0.0f;
    float _dashTargetX = 0.0f;
    int _dashSkillID = 0;
    int _attackSkillID = 0;
    int _dashStartCounter = 0;
    int _dashStartDuration = 0;
    int _strikeCounter = 0;
    int _strikeDuration = 0;
};
