#pragma once
// The part of a crusher that dashes back: adds the dash back (looping).
//
// Ownership: as CharacterPart; holds one reference to each animation.

#include "Battle/Units/CharacterPartWarrior.h"

class CharacterPartCrusherBack : public CharacterPartWarrior {
public:
    static CharacterPartCrusherBack* create();

    void setupWithProp(const engine::VariantMap& row, std::string partName, std::string equipment,
                       int spawnIndex) override;
    virtual void playDashBackAnim();

    engine::Action* getDashBackAnimation() const { return _dashBackAnimation.get(); }

private:
    engine::RefPtr<engine::Action> _dashBackAnimation;
};
