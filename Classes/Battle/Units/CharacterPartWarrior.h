#pragma once
// The part of a warrior-family fighter: adds the dash (looping).
//
// Ownership: as CharacterPart; holds one reference to each animation.

#include "Battle/Units/CharacterPart.h"

class CharacterPartWarrior : public CharacterPart {
public:
    static CharacterPartWarrior* create();

    void setupWithProp(const engine::VariantMap& row, std::string partName, std::string equipment,
                       int spawnIndex) override;
    virtual void playDashAnim();

    engine::Action* getDashAnimation() const { return _dashAnimation.get(); }

private:
    engine::RefPtr<engine::Action> _dashAnimation;
};
