#pragma once
// The part of a ninja: adds the jump and the jump back (both once).
//
// Ownership: as CharacterPart; holds one reference to each animation.

#include "Battle/Units/CharacterPart.h"

class CharacterPartNinja : public CharacterPart {
public:
    static CharacterPartNinja* create();

    void setupWithProp(const engine::VariantMap& row, std::string partName, std::string equipment,
                       int spawnIndex) override;
    void playJumpAnim();
    void playJumpBackAnim();

    engine::Action* getJumpAnimation() const { return _jumpAnimation.get(); }
    engine::Action* getJumpBackAnimation() const { return _jumpBackAnimation.get(); }

private:
    engine::RefPtr<engine::Action> _jumpAnimation;
    engine::RefPtr<engine::Action> _jumpBackAnimation;
};
