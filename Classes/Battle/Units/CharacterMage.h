#pragma once
// The mage's fighter sprite: adds the wait shown while its spell is out
// (looping).
//
// Ownership: as Character; holds one reference to each animation.

#include "Battle/Units/Character.h"
#include "Battle/Units/CharacterPartMage.h"

class CharacterMage : public Character {
public:
    static CharacterMage* create();

    void setupWithProp(const engine::VariantMap& row, int host, bool isMirror, int spawnIndex) override;
    virtual void playWaitAnim();

    engine::Action* getWaitAnimation() const { return _waitAnimation.get(); }

private:
    engine::RefPtr<engine::Action> _waitAnimation;
};
