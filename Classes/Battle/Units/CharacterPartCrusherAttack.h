#pragma once
// The part of an attacking crusher: adds the dash start (once).
//
// Ownership: as CharacterPart; holds one reference to each animation.

#include "Battle/Units/CharacterPartWarrior.h"

class CharacterPartCrusherAttack : public CharacterPartWarrior {
public:
    static CharacterPartCrusherAttack* create();

    void setupWithProp(const engine::VariantMap& row, std::string partName, std::string equipment,
                       int spawnIndex) override;
    virtual void playDashStartAnim();

    engine::Action* getDashStartAnimation() const { return _dashStartAnimation.get(); }

private:
    engine::RefPtr<engine::Action> _dashStartAnimation;
};
