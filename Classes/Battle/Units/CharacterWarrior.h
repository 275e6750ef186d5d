#pragma once
// The fighter sprite of the warrior family: adds the dash (looping) and a
// detect sensor ahead of the fighter that reports opposing combat bodies and
// the walls to the fighter logic through the battle layer's dispatch. The
// detect offset is taken as the row gives it (not scaled), mirrored on the
// mirror side.
//
// Ownership: as Character; the detect body carries this sprite as user data
// and is destroyed with it, only while the battle layer's world exists.

#include "Battle/Units/Character.h"
#include "Battle/Units/CharacterPartWarrior.h"

class CharacterWarrior : public Character {
public:
    // A detect sensor meets the other side's combat sensors and the walls.
    static constexpr uint16 kDetectCategoryNormal = COLLISION_NORMAL_DETECT;
    static constexpr uint16 kDetectCategoryMirror = COLLISION_MIRROR_DETECT;
    static constexpr uint16 kDetectMaskNormal = COLLISION_MIRROR_COMBAT | COLLISION_WALL;
    static constexpr uint16 kDetectMaskMirror = COLLISION_NORMAL_COMBAT | COLLISION_WALL;

    static CharacterWarrior* create();
    ~CharacterWarrior() override;

    void setupWithProp(const engine::VariantMap& row, int host, bool isMirror, int spawnIndex) override;
    void setupBody(const engine::VariantMap& row, bool isMirror) override;
    void resetCharacter() override;
    void stopCharacter() override;
    void syncCombatBody() override;
    void destroyBodies() override;
    virtual void playDashAnim();

    b2Body* getDetectBody() const { return _detectBody; }
    engine::Vec2 getDetectOffset() const { return engine::Vec2(_detectOffsetX, _detectOffsetY); }
    engine::Action* getDashAnimation() const { return _dashAnimation.get(); }

private:
    b2Body* _detectBody = nullptr;
    float _detectOffsetX = 0.0f;
    float _detectOffsetY = 0.0f;
    engine::RefPtr<engine::Action> _dashAnimation;
};
