#pragma once
// A bullet that carries a hit itself ("BulletCombatInfo") and hands it to
// every fighter whose combat sensor it touches, up to "MaxCombatTimes"
// fighters (the first fighter without the key; at the first contact, with
// no hit, at 0), before it explodes as a plain bullet. The floor and its
// limits explode it at once. Each hit rolls its own critical.
//
// Ownership: as Bullet. Main thread only.

#include "Battle/Effects/Bullet.h"
#include "Battle/Units/CombatInfo.h"

class BulletCombat : public Bullet {
public:
    static BulletCombat* create();

    void setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                       bool isMirror) override;
    void handleExplode(b2Fixture* other) override;
    // The explosion of a plain bullet.
    virtual void doFinalExplode();

    const CombatInfo& getCombatInfo() const { return _hit; }
    int getMaxCombatTimes() const { return _maxCombatTimes; }
    int getCombatCount() const { return _combatCount; }
    float getBulletDamageRate() const { return _bulletDamageRate; }
    float getSkillBulletDamageAdd() const { return _skillBulletDamageAdd; }

protected:
    CombatInfo _hit;
    int _maxCombatTimes = -1;
    int _combatCount = 0;
    float _bulletDamageRate = 0.0f;
    float _skillBulletDamageAdd = 0.0f;

private:
    void readHit(const engine::VariantMap& keys);
};
