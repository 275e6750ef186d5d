#pragma once
// The warrior that crushes forward: adds the dash start (once), whose frame
// count the logic waits.
//
// Ownership: as CharacterWarrior; holds one reference to each animation.

#include "Battle/Units/CharacterPartCrusherAttack.h"
#include "Battle/Units/CharacterWarrior.h"

class CharacterCrusherAttack : public CharacterWarrior {
public:
    static CharacterCrusherAttack* create();

    void setupWithProp(const engine::VariantMap& row, int host, bool isMirror, int spawnIndex) override;
    virtual void playDashStartAnim();
    // 0 when the row lacks it.
    virtual int getDashStartAnimFrameCount();

    engine::Action* getDashStartAnimation() const { return _dashStartAnimation.get(); }

private:
    engine::RefPtr<engine::Action> _dashStartAnimation;
};
