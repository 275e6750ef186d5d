#pragma once
// A hit zone: an invisible node that owns one kinematic sensor body and
// carries one hit. The body is on for WorkFrame frames and off for RestFrame
// frames, WorkCount times; every fighter whose combat sensor the active body
// touches receives the hit once per work phase. After the last active phase
// come one more rest phase and one more work phase with the body off, and the
// zone unregisters itself at the end of that phase.
//
// Made and set up by a fighter (or a bullet), which then sets the damage
// value and registers the zone with the battle world. The node is never
// moved and draws nothing: its place is its body's.
//
// Ownership: the battle world retains a registered zone and ticks it before
// the physics step; the zone owns its body and destroys it when it goes,
// while the battle world still has its physics world. The world is not held:
// a world that goes first detaches its registered zones. Main thread only.

#include <box2d/box2d.h>

#include <cstdint>

#include "Battle/Units/CombatInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/LiveCount.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class GameLayer;

class DamageZone : public engine::Node {
public:
    static DamageZone* create();
    ~DamageZone() override;

    virtual engine::VariantMap getImpactVFXProp() const { return _impactVfx; }
    virtual void setImpactVFXProp(engine::VariantMap desc) { _impactVfx = std::move(desc); }

    // Reads the zone row and builds the body at position (pixels). host is
    // the attacking side as character host (0 normal, 2 mirror), origin the
    // point the hit comes from (the maker's body point). leaderFlags is
    // accepted and not used. One buff roll is drawn here when the hit names a
    // buff. A shape missing from the collision map leaves the zone without a
    // body; its cycle runs all the same.
    void setupWithProp(const engine::VariantMap& row, int host, int attackerId, int leaderFlags, engine::Vec2 position,
                       engine::Vec2 origin, GameLayer* world, float skillDamageAdd, float buffRateAdd, bool isMirror);
    // Damage = int(value x SkillDamageRate + skill damage add), toward zero.
    void resetDamageValue(int value, float critDamageFactor, bool critical);
    // One frame of the work and rest cycle; nothing once unregistered.
    virtual void tick(float dt);
    // One new contact of the body with other: a fighter's combat sensor gets
    // the hit; a body that belongs to no fighter is skipped and not counted.
    virtual void handleDamage(b2Fixture* other);

    CombatInfo& getCombatInfo() { return _hit; }
    // The body position in pixels (the set-up position without a body).
    engine::Vec2 getDamageCenter() const;
    void setImpactPos(engine::Vec2 point, engine::Vec2 offset);
    // The battle world going first: the zone forgets it and its body, which
    // the world's physics takes along.
    void detachFromWorld();

    b2Body* getBody() const { return _body; }
    bool isWorking() const { return _working; }
    int getHitsThisPhase() const { return _hitsThisPhase; }
    std::uint16_t getCategoryBits() const { return _category; }
    std::uint16_t getMaskBits() const { return _mask; }

    // The filter of a "CollisionType" for a maker's side; 0 / 0 for an
    // unknown type.
    static void collisionFilter(int collisionType, bool isMirror, std::uint16_t& category, std::uint16_t& mask);
    // "ShapeName" with the zone suffix: "_L" on the mirror side, "_R" on the
    // normal side.
    static std::string shapeName(const std::string& name, bool isMirror);

private:
    void buildBody(const engine::VariantMap& desc, engine::Vec2 position);
    void setBodyEnabled(bool on);
    void readHit(const engine::VariantMap& keys, int host, int attackerId, engine::Vec2 origin, float buffRateAdd);

    b2Body* _body = nullptr;
    GameLayer* _gameLayer = nullptr;
    bool _isMirror = false;
    int _workFrame = 0;
    int _restFrame = 0;
    int _workCount = 0;
    int _workCounter = 0;
    int _restCounter = 0;
    int _finishedWorkPhases = 0;
    bool _working = false;
    CombatInfo _hit;
    float _skillDamageAdd = 0.0f;
    float _skillDamageRate = 1.0f;
    int _hitsThisPhase = 0;
    engine::VariantMap _impactVfx;
    engine::Vec2 _position;
    std::uint16_t _category = 0;
    std::uint16_t _mask = 0;
    bool _unregistered = false;

private:
    engine::LiveCount<DamageZone> _liveCount;  // the soak's leak check
};
