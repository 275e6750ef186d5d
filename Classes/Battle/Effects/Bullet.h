#pragma once
// A bullet: a sprite with a dynamic sensor body that flies from a fighter,
// explodes on contact or at its limits, plays its explosion and spawns the
// hit zones of the explosion at their frames. The kinds change how it hits,
// moves and spawns (BulletCombat and the others).
//
// States: -1 idle (set up, not started; and finished), 0 moving, 1
// exploding, 2 absorbed. Lengths count battle frames (60 a second); an
// animation frame lasts two of them. The distance and tick limits ("MaxMove
// Distance", 3000 px; "MaxMoveFrame", 30000 ticks) explode it in any state
// but the explosion.
//
// The maker calls, in this order: create, setGameLayer, setOwnerBrain, the
// sprite position, setupWithProp, setupBrainDamage, setStartSpeed and
// GameLayer::registerBullet. The battle world then ticks it before the
// zones and fighters, moves the sprite onto its body after the physics step
// and hands it every new contact of its body (handleExplode).
//
// The shooter is kept by its BrainID and looked up in the battle world
// whenever it is needed: once it has left the battle the skill adds read 0
// and the explosion's end is reported to no one. A bullet without a body (no
// "BodyCollisionName" or a shape missing from the collision map) explodes in
// its first moving tick where it stands. Names of animations and sounds are
// used only when they are plain names. Every random draw goes through the
// battle's random source.
//
// Ownership: the battle world retains a registered bullet and adds it to its
// layer; the world and the shooter are not held. The bullet owns its body,
// its three animations and its looping move sound: the body is switched off
// when the bullet finishes (its contacts end) and destroyed when the bullet
// is cleaned up off the layer or destroyed, outside the physics step and the
// contact walk, while the world has its physics world. A world that goes
// first detaches its registered bullets. Main thread only.

#include <box2d/box2d.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/LiveCount.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/Action.h"
#include "engine/scene/Sprite.h"

class Brain;
class DamageZone;
class GameLayer;

class Bullet : public engine::Sprite {
public:
    enum State : int {
        STATE_IDLE = -1,
        STATE_MOVING = 0,
        STATE_EXPLODING = 1,
        STATE_ABSORBED = 2,
    };
    // Tag of every bullet animation.
    static constexpr int kAnimationTag = 14;
    static constexpr float kDefaultMaxMoveDistance = 3000.0f;
    static constexpr float kDefaultMaxMoveFrame = 30000.0f;

    static Bullet* create();
    Bullet() = default;
    ~Bullet() override;
    // Off the battle layer: the body goes now, while the world surely exists.
    void cleanup() override;

    // --- virtual operations, in slot order
    virtual GameLayer* getGameLayer() const { return _gameLayer; }
    virtual void setGameLayer(GameLayer* layer) { _gameLayer = layer; }
    // The shooter while it is in the battle world; null once it has left.
    virtual Brain* getOwnerBrain() const;
    virtual void setOwnerBrain(Brain* brain);
    virtual float getBodyOffsetX() const { return _bodyOffsetX; }
    virtual void setBodyOffsetX(float value) { _bodyOffsetX = value; }
    virtual float getBodyOffsetY() const { return _bodyOffsetY; }
    virtual void setBodyOffsetY(float value) { _bodyOffsetY = value; }
    // Reads the description and builds the body at the sprite position. host
    // is the shooter's side as character host (0 normal, 2 mirror).
    virtual void setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                               bool isMirror);
    virtual void tick(float dt);
    // One moving tick: straight at the start speed.
    virtual void updateMove();
    // One explosion tick: zones, sound and effects of this frame, then the end.
    virtual void updateExplode();
    // Starts the flight (physics units per second).
    virtual void setStartSpeed(b2Vec2& speed);
    // A new contact with other, or null for a limit: the explosion.
    virtual void handleExplode(b2Fixture* other);
    // Stops the bullet in the absorbed state; it goes after its absorb
    // animation.
    virtual void handleAbsob();
    // Sprite position plus the body offset, pixels.
    virtual engine::Vec2 getBodyPoint();
    // The shooter's damage (unrounded), CritRate and CritDamage.
    virtual void setupBrainDamage(float damage, float critRate, float critDamage);
    // forward along the flight and up across it, pixels.
    virtual engine::Vec2 computeDirOffset(float forward, float up);
    // Counter-clockwise degrees from +x of the flight, above 90 up to 450
    // (right 360, up 90, left 180, down 270); 0 standing still.
    virtual float computeCurrentSpeedAngle();
    // The bullet's own critical roll and damage on the zone; nothing without
    // a damage from the shooter.
    virtual void setupDamageZone(DamageZone* zone);
    virtual void doExplodeDamageZone(int index);
    virtual void doExplodeVfx(int index);
    // Spawns the explosion zones due in this explosion tick.
    virtual void updateExplodeDamageZone();
    // Reads the explosion tables' appear frames for updateExplode.
    void readExplodeFrames();
    virtual void pauseMoveSound();
    virtual void resumeMoveSound();

    // The battle world going first: the bullet forgets it and its body, which
    // the world's physics takes along.
    void detachFromWorld();

    // --- state, for the battle world, the kinds and tests
    int getState() const { return _state; }
    bool isMirror() const { return _isMirror; }
    bool isFinished() const { return _finished; }
    // Made by the fighter of that BrainID (whether or not it is still there).
    bool isShotBy(int brainID) const { return _hasOwner && _ownerID == brainID; }
    b2Body* getBody() const { return _body; }
    const b2Vec2& getSpeed() const { return _speed; }
    int getExplodeCounter() const { return _explodeCounter; }
    int getMaxExplodeFrame() const { return _maxExplodeFrame; }
    float getMovedDistance() const { return _movedDistance; }
    float getMoveFrames() const { return _moveFrames; }
    int getHost() const { return _host; }
    int getAttackerId() const { return _attackerId; }
    int getLeaderFlags() const { return _leaderFlags; }
    float getDamage() const { return _damage; }
    float getCritRate() const { return _critRate; }
    float getCritDamage() const { return _critDamage; }
    int getMoveSound() const { return _moveSound; }
    std::uint16_t getCategoryBits() const { return _category; }
    std::uint16_t getMaskBits() const { return _mask; }
    engine::Action* getMoveAction() const { return _moveAction.get(); }
    engine::Action* getExplodeAction() const { return _explodeAction.get(); }
    engine::Action* getAbsorbAction() const { return _absorbAction.get(); }

    // The filter of a "CollisionType" for the shooter's side; 0 / 0 for an
    // unknown type.
    static void collisionFilter(int collisionType, bool isMirror, std::uint16_t& category, std::uint16_t& mask);
    // The body shape name: "_L" on the mirror side, "_R" on the normal side.
    static std::string shapeName(const std::string& name, bool isMirror);

protected:
    // A plain name for a frame animation or sound; "" (logged) otherwise.
    static std::string plainName(const engine::Variant& name, const char* what);
    // The skill number of a {"CurveID", "SkillSlot"} map at the shooter's
    // level of that slot; 0 once the shooter has left.
    float ownerSkillNumber(const engine::VariantMap& curve) const;
    // (chance roll, then) critical = (CritRate > roll or the side in rage),
    // never while a challenge runs. Draws once whatever the outcome.
    bool rollCritical() const;
    // One zone of a zone row at the body point plus its offsets along the
    // flight; the explosion zones and the move zones spawn through it.
    void spawnZone(const engine::VariantMap& row);
    // The end of the bullet: unregistered, idle, body switched off.
    void finish();
    // The bullet's velocity as given to its body (nothing without one).
    void setBodyVelocity(const b2Vec2& velocity);
    // The body's angle from the flight direction, or 0.
    void alignBody(bool followFlight);
    // Plays the animation under the bullet tag, stopping the running one.
    void playAnimation(engine::Action* action);
    void destroyBody();

    b2Body* _body = nullptr;
    float _bulletScale = 0.0f;
    bool _isMirror = false;
    bool _needFlipMoveX = false;
    bool _needFlipMoveY = false;
    bool _needFlipExplodeX = false;
    engine::RefPtr<engine::Action> _moveAction;
    engine::RefPtr<engine::Action> _explodeAction;
    engine::RefPtr<engine::Action> _absorbAction;
    bool _moveDirectionFollow = false;
    bool _explodeDirectionFollow = false;
    engine::VariantList _damageZones;
    int _moveSound = -1;
    engine::VariantMap _explodeSfx;
    int _state = STATE_IDLE;
    b2Vec2 _speed{0.0f, 0.0f};
    int _explodeCounter = 0;
    int _maxExplodeFrame = 0;
    int _absorbCounter = 0;
    int _absorbFrames = 0;
    int _host = 0;
    int _attackerId = 0;
    int _leaderFlags = 0;
    float _damage = -1.0f;
    float _critRate = 0.0f;
    float _critDamage = 0.0f;
    float _maxMoveDistance = kDefaultMaxMoveDistance;
    float _movedDistance = 0.0f;
    engine::Vec2 _lastPosition;
    float _maxMoveFrame = kDefaultMaxMoveFrame;
    float _moveFrames = 0.0f;
    engine::VariantList _explodeVfx;
    // The "AppearFrame" of each explosion zone and effect and of the sound,
    // read at the explosion's first step.
    std::vector<int> _explodeZoneFrames;
    std::vector<int> _explodeVfxFrames;
    int _explodeSfxFrame = 0;
    bool _checkBulletExplode = false;
    GameLayer* _gameLayer = nullptr;
    float _bodyOffsetX = 0.0f;
    float _bodyOffsetY = 0.0f;

    // The shooter, by id.
    int _ownerID = 0;
    bool _hasOwner = false;
    std::uint16_t _category = 0;
    std::uint16_t _mask = 0;
    bool _finished = false;

private:
    engine::LiveCount<Bullet> _liveCount;  // the soak's leak check
};
