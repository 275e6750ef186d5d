#pragma once
// The part of a mage: adds the wait while a spell is out (looping).
//
// Ownership: as CharacterPart; holds one reference to each animation.

#include "Battle/Units/CharacterPart.h"

class CharacterPartMage : public CharacterPart {
public:
    static CharacterPartMage* create();

    void setupWithProp(const engine::VariantMap& row, std::string partName, std::string equipment,
                       int spawnIndex) override;
    virtual void playWaitAnim();

    engine::Action* getWaitAnimation() const { return _waitAnimation.get(); }

private:
    engine::RefPtr<engine::Action> _waitAnimation;
};
