#pragma once
// The warrior that crushes and dashes back: adds the dash back (looping).
//
// Ownership: as CharacterWarrior; holds one reference to each animation.

#include "Battle/Units/CharacterPartCrusherBack.h"
#include "Battle/Units/CharacterWarrior.h"

class CharacterCrusherBack : public CharacterWarrior {
public:
    static CharacterCrusherBack* create();

    void setupWithProp(const engine::VariantMap& row, int host, bool isMirror, int spawnIndex) override;
    virtual void playDashBackAnim();

    engine::Action* getDashBackAnimation() const { return _dashBackAnimation.get(); }

private:
    engine::RefPtr<engine::Action> _dashBackAnimation;
};
