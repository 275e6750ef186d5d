#pragma once
// A shield that swallows every hit of at most its MaxDamage (the skill
// value); a larger hit breaks it and passes in full, and so does the
// opposing side's "BrokeTurnCount"-th turn in the area. Whole, it shows its
// full effects; broken, it plays its world effects once. An area change
// mends it.
//
// Ownership: as DefendSkill; it retains its registered effects. Main thread
// only.

#include <cstddef>

#include "Battle/Effects/DefendSkill.h"
#include "engine/base/Ref.h"

class LocalVfx;

class DefendSkillShieldMaxDamange : public DefendSkill {
public:
    static DefendSkillShieldMaxDamange* create();
    DefendSkillShieldMaxDamange();
    ~DefendSkillShieldMaxDamange() override;

    // The base reading, the shield's keys, then the full effects drawn.
    void setupWithDesc(engine::VariantMap desc, Brain* owner) override;
    void tick(float dt) override;
    // A broken shield is whole again with its full effects.
    void resetDefendSkill() override;
    virtual bool getIsBroken() const { return _isBroken; }
    virtual void setIsBroken(bool broken) { _isBroken = broken; }
    virtual int getMaxDamage() const { return _maxDamage; }
    virtual void setMaxDamage(int damage) { _maxDamage = damage; }

    void registerCharacterVfx(LocalVfx* effect);
    void stopBuffEffect();
    // Broken: effects stopped, world effects played at the owner's body point.
    void playBroke();

    std::size_t getRegisteredVfxCount() const { return _registeredVfx.size(); }

protected:
    void drawFullEffects();

    engine::RefVector<LocalVfx> _registeredVfx;
    engine::VariantList _fullVfx;
    int _brokeTurnCount = 0;
    bool _isBroken = false;
    int _maxDamage = 0;
};
