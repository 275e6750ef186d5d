#pragma once
// The gunner: fires "MaxShootCount" shots per attack from where it stands
// (one with its rage skill, and one for a count of 0 or 1), each a skill
// launch lasting its animation. Before each shot it takes its raised skill
// ("SkillIDAngle") when the first living opponent's body point is more than
// 50 px above the floor, else its level one ("SkillIDForward"). After the
// last shot it stops its skills and goes Idle. It neither changes layer nor
// hides its health bar.
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/Brain.h"

class BrainShooter : public Brain {
public:
    static constexpr float kRaisedAbove = 50.0f;
    static constexpr float kNoTargetAhead = 50.0f;

    static BrainShooter* create();

    void setupWithProp(const engine::VariantMap& row) override;
    bool tick(float dt) override;
    void startAttackState() override;
    virtual void computeSkillID();

    // The body point of the first living opponent at positions 0 to 4; 50 px
    // ahead of its own body point with none.
    engine::Vec2 getShootTargetPos();
    // The next shot: the skill for it, then its launch.
    void doAttackSkill();

    int getMaxShootCount() const { return _maxShootCount; }
    int getShootCount() const { return _shootCount; }
    int getCurrentSkill() const { return _currentSkill; }

protected:
    int _maxShootCount = 0;
    int _shootCount = 0;
    int _shootFrameCounter = 0;
    int _skillIDForward = 0;
    int _skillIDAngle = 0;
};
