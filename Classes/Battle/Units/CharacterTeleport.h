#pragma once
// The teleporter's fighter sprite: adds the teleport and the teleport back
// (both once); the logic switches the gravity scale while it is away.
//
// Ownership: as Character; holds one reference to each animation.

#include "Battle/Units/Character.h"
#include "Battle/Units/CharacterPartTeleport.h"

class CharacterTeleport : public Character {
public:
    static CharacterTeleport* create();

    void setupWithProp(const engine::VariantMap& row, int host, bool isMirror, int spawnIndex) override;
    virtual void playTeleportAnim();
    virtual void playTeleportBackAnim();
    // 0 when the row lacks it.
    virtual int getTeleportAnimFrameCount();
    virtual int getTeleportBackAnimFrameCount();

    engine::Action* getTeleportAnimation() const { return _teleportAnimation.get(); }
    engine::Action* getTeleportBackAnimation() const { return _teleportBackAnimation.get(); }

private:
    engine::RefPtr<engine::Action> _teleportAnimation;
    engine::RefPtr<engine::Action> _teleportBackAnimation;
};
