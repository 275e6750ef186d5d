#pragma once
// The part of a teleporter: adds the teleport and the teleport back (both
// once).
//
// Ownership: as CharacterPart; holds one reference to each animation.

#include "Battle/Units/CharacterPart.h"

class CharacterPartTeleport : public CharacterPart {
public:
    static CharacterPartTeleport* create();

    void setupWithProp(const engine::VariantMap& row, std::string partName, std::string equipment,
                       int spawnIndex) override;
    virtual void playTeleportAnim();
    virtual void playTeleportBackAnim();

    engine::Action* getTeleportAnimation() const { return _teleportAnimation.get(); }
    engine::Action* getTeleportBackAnimation() const { return _teleportBackAnimation.get(); }

private:
    engine::RefPtr<engine::Action> _teleportAnimation;
    engine::RefPtr<engine::Action> _teleportBackAnimation;
};
