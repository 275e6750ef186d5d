#pragma once
// The mage: attacks as a fighter does; once the attack duration has passed
// it plays its wait animation, stops its skills and waits in Attack until
// its spell reports its end (bulletExplodeEnd), then retreats. It retreats
// as well once none of its bullets is left, whether or not one reported,
// so a cast whose spell ends unreported or makes none ends too. Its spells
// start at the screen x of "BulletAppearPosNormal" / "BulletAppearPosMirror"
// (relative to the window centre).
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/Brain.h"

class BrainMage : public Brain {
public:
    static BrainMage* create();

    void setupWithProp(const engine::VariantMap& row) override;
    bool tick(float dt) override;
    void startAttackState() override;
    // Retreats, only from the attack: a report that comes after a hit or
    // death changed the state is dropped.
    void bulletExplodeEnd() override;
    virtual float getTargetPosX();

    bool isWaiting() const { return _waiting; }
    int getCurrentSkill() const { return _currentSkill; }

protected:
    bool hasSpellInFlight() const;

    float _bulletAppearX = 0.0f;
    bool _waiting = false;
};
