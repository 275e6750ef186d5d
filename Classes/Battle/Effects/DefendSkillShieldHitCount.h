#pragma once
// A shield that swallows whole hits until its owner has taken as many hits
// as its limit (the skill value) or the opposing side has started
// "BrokeTurnCount" turns in the area. Whole, it shows its full effects; once
// the hits reach "CrackRate" of the limit it cracks and shows its crack
// effects; broken, it plays its world effects once and shows nothing. Its
// effects hide while the owner attacks. An area change mends it.
//
// Ownership: as DefendSkill; it retains its registered effects. Main thread
// only.

#include <cstddef>

#include "Battle/Effects/DefendSkill.h"
#include "engine/base/Ref.h"

class LocalVfx;

class DefendSkillShieldHitCount : public DefendSkill {
public:
    static DefendSkillShieldHitCount* create();
    DefendSkillShieldHitCount();
    ~DefendSkillShieldHitCount() override;

    // The base reading, the shield's keys, then the full effects drawn.
    void setupWithDesc(engine::VariantMap desc, Brain* owner) override;
    void tick(float dt) override;
    // A cracked or broken shield is whole again with its full effects.
    void resetDefendSkill() override;
    virtual bool getIsBroken() const { return _isBroken; }
    virtual void setIsBroken(bool broken) { _isBroken = broken; }

    void registerCharacterVfx(LocalVfx* effect);
    void stopBuffEffect();

    bool isCracked() const { return _cracked; }
    int getHitLimit() const { return _hitLimit; }
    std::size_t getRegisteredVfxCount() const { return _registeredVfx.size(); }
    const engine::RefVector<LocalVfx>& getRegisteredVfx() const { return _registeredVfx; }

protected:
    void drawEffects(const engine::VariantList& descs);

    float _crackRate = 0.0f;
    engine::VariantList _crackVfx;
    engine::VariantList _fullVfx;
    engine::RefVector<LocalVfx> _registeredVfx;
    int _hitLimit = 0;
    int _brokeTurnCount = 0;
    bool _cracked = false;
    bool _isBroken = false;
};
