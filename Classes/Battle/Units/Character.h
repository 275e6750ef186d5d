#pragma once
// The fighter sprite of the battle: a CharacterBase with two Box2D bodies
// that follow it, a physics body standing on the floor (moved by
// velocities, forces and gravity) and a combat sensor that the other
// side's bullets, hit zones and detect sensors touch. It also plays the
// spawn animation with its call-back into the fighter logic and the colour
// flashes of hits, rage and perfect hits (through the colour setter, so
// they tint the parts).
//
// Units: offsets and points in pixels; bodies in metres, 32 pixels a metre;
// velocities and forces in metres per second (squared).
//
// Ownership: made by GameFactory; the battle layer retains it and steps the
// physics. Every body carries this sprite as user data and lives in the
// battle layer's world; this sprite destroys its bodies when it is cleaned up
// or destroyed, whichever comes first, and only while that world exists. The
// Brain and the GameLayer are not held. Every body operation does nothing
// without its body. Main thread only, outside the world step.

#include <box2d/box2d.h>

#include <string>

#include "Battle/Units/CharacterBase.h"
#include "Battle/Units/CollisionCategory.h"
#include "engine/base/Geometry.h"

class Brain;
class GameLayer;

class Character : public CharacterBase {
public:
    static constexpr float kPixelsPerMetre = 32.0f;
    // The largest offset in pixels a row may give a body (see offsetFromRow).
    static constexpr float kLargestOffset = 2048.0f;
    // Filters by side: bodies stand on the floor between the walls and pass
    // through each other; a combat sensor meets the bullets and zones aimed
    // at its side and the other side's detect sensors.
    static constexpr uint16 kBodyCategoryNormal = COLLISION_NORMAL_BODY;
    static constexpr uint16 kBodyCategoryMirror = COLLISION_MIRROR_BODY;
    static constexpr uint16 kBodyMask = COLLISION_FLOOR | COLLISION_WALL;
    static constexpr uint16 kCombatCategoryNormal = COLLISION_NORMAL_COMBAT;
    static constexpr uint16 kCombatCategoryMirror = COLLISION_MIRROR_COMBAT;
    static constexpr uint16 kCombatMaskNormal = COLLISION_BULLET_TO_NORMAL | COLLISION_BULLET_TO_BOTH |
                                                COLLISION_ZONE_TO_NORMAL | COLLISION_ZONE_TO_BOTH |
                                                COLLISION_MIRROR_DETECT;
    static constexpr uint16 kCombatMaskMirror = COLLISION_BULLET_TO_MIRROR | COLLISION_BULLET_TO_BOTH |
                                                COLLISION_ZONE_TO_MIRROR | COLLISION_ZONE_TO_BOTH |
                                                COLLISION_NORMAL_DETECT;
    // Action tags of the flashes.
    static constexpr int kRageFlashTag = 1;
    static constexpr int kPerfectFlashTag = 2;

    static Character* create();
    Character();
    ~Character() override;
    // Taken off the battle layer with clean-up, or the layer or the scene
    // ending: the bodies go now, while the world surely exists, since the
    // layer may be gone before this sprite is.
    void cleanup() override;

    // The base set-up, the host, then setupBody. The battle layer calls it
    // after setGameLayer and after placing the sprite at its spawn point.
    void setupWithProp(const engine::VariantMap& row, int host, bool isMirror, int spawnIndex) override;
    // Advances the hit flash.
    void tick(float dt) override;

    virtual void setupBody(const engine::VariantMap& row, bool isMirror);
    virtual void setTeleportGravityScale();
    virtual void setFreezeGravityScale();
    virtual void setNormalGravityScale();
    // The spawn animation, then Brain::spawnEnd; nothing (and no call-back)
    // without a spawn animation.
    virtual void playSpawnAnim();
    // Both bodies back into the simulation / out of it (their contacts end).
    virtual void resetCharacter();
    virtual void stopCharacter();
    // The combat body out of the simulation only.
    virtual void stopCombatCharacter();
    // The combat body to the physics body's place and angle; nothing
    // without a physics body.
    virtual void syncCombatBody();
    virtual void playHitFlash();
    virtual void playRageFlash();
    virtual void stopRageFlash();
    virtual void setMove(const b2Vec2& velocity);
    // Keeps the vertical velocity.
    virtual void setMoveX(float velocityX);
    virtual void applyForce(b2Vec2& force);
    // (0, 0) without a physics body.
    virtual b2Vec2 getCurrentVelocity();
    // point in pixels, where the sprite should stand.
    virtual void setBodyPos(const engine::Vec2& point);
    virtual engine::Vec2 getBodyPoint();
    virtual engine::Vec2 getBodyOffset();
    virtual engine::Vec2 getCombatBodyPoint();

    virtual Brain* getBrain() const { return _brain; }
    virtual void setBrain(Brain* brain) { _brain = brain; }
    virtual GameLayer* getGameLayer() const { return _gameLayer; }
    virtual void setGameLayer(GameLayer* layer) { _gameLayer = layer; }
    virtual float getBodyOffsetX() const final { return _bodyOffsetX; }
    virtual void setBodyOffsetX(float offset) { _bodyOffsetX = offset; }
    virtual float getBodyOffsetY() const final { return _bodyOffsetY; }
    virtual void setBodyOffsetY(float offset) { _bodyOffsetY = offset; }
    virtual int getCharacterHost() const { return _characterHost; }
    virtual void setCharacterHost(int host) { _characterHost = host; }
    virtual bool getIsPerfectEffect() const { return _perfectEffectOn; }
    virtual void setIsPerfectEffect(bool on) { _perfectEffectOn = on; }

    void playPerfectFlash();
    void stopPerfectFlash();

    b2Body* getBody() const { return _body; }
    b2Body* getCombatBody() const { return _combatBody; }
    engine::Vec2 getCombatOffset() const { return engine::Vec2(_combatOffsetX, _combatOffsetY); }
    bool isHitFlashOn() const { return _hitFlashOn; }
    bool isRageFlashOn() const { return _rageFlashOn; }

protected:
    // The body definition of a fighter's bodies at a point in pixels, with
    // this sprite as user data.
    b2BodyDef bodyDefinition(const engine::Vec2& point, bool allowSleep);
    // Builds a body from a collision description by its "type" through the
    // battle layer's shape makers; null (logged) for a missing or unknown
    // type or without a battle layer.
    b2Body* buildBody(const engine::VariantMap& desc, const b2BodyDef& def, uint16 category, uint16 mask, bool sensor);
    // The row's offset under `key` in pixels, times `scale`. One that is not a
    // number or lies beyond kLargestOffset is logged and read as 0: the body
    // is placed by adding the offset back to the sprite's place, and at such
    // sizes the sum loses the spawn point, so the body starts outside the
    // world and never lands.
    static float offsetFromRow(const engine::VariantMap& row, const char* key, float scale);
    // Clears the body's user data and destroys it while the world exists.
    void destroyBody(b2Body*& body);
    // Every body of this sprite.
    virtual void destroyBodies();

    Brain* _brain = nullptr;
    GameLayer* _gameLayer = nullptr;
    float _bodyOffsetX = 0.0f;
    float _bodyOffsetY = 0.0f;
    int _characterHost = 0;

private:
    b2Body* _body = nullptr;
    b2Body* _combatBody = nullptr;
    float _combatOffsetX = 0.0f;
    float _combatOffsetY = 0.0f;
    int _hitFlashCount = 0;
    bool _hitFlashOn = false;
    bool _rageFlashOn = false;
    bool _perfectEffectOn = false;
    // Built once, rerun.
    engine::RefPtr<engine::Action> _spawnSequence;
    engine::RefPtr<engine::Action> _rageFlash;
    engine::RefPtr<engine::Action> _perfectFlash;
};
