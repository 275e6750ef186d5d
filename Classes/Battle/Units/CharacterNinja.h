#pragma once
// The ninja's fighter sprite: adds the jump and the jump back (both once).
//
// Ownership: as Character; holds one reference to each animation.

#include "Battle/Units/Character.h"
#include "Battle/Units/CharacterPartNinja.h"

class CharacterNinja : public Character {
public:
    static CharacterNinja* create();

    void setupWithProp(const engine::VariantMap& row, int host, bool isMirror, int spawnIndex) override;
    virtual void playJumpAnim();
    virtual void playJumpBackAnim();
    // 0 when the row lacks it.
    virtual int getJumpAnimFrameCount();
    virtual int getJumpBackAnimFrameCount();

    engine::Action* getJumpAnimation() const { return _jumpAnimation.get(); }
    engine::Action* getJumpBackAnimation() const { return _jumpBackAnimation.get(); }

private:
    engine::RefPtr<engine::Action> _jumpAnimation;
    engine::RefPtr<engine::Action> _jumpBackAnimation;
};
